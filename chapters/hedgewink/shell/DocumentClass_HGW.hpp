#pragma once

#include "kit/timeline/ChapterDocument.hpp"

namespace tv::hedgewink {

class Game_mc_3;

// The module's root: the title, then the game screen, which holds the one level and its two ends.
class DocumentClass_HGW : public kit::ChapterDocument {
public:
    DocumentClass_HGW();

    static void bindClips(ClipLibrary& library);
    static DocumentClass_HGW& getInstance() {
        return ChapterRoot::getInstance<DocumentClass_HGW>();
    }

    static void updateRate() {}
    void onmailClick() { onAchievementsClick(); }

    // Whether a resume may start the countdown again: true from a level's start to its end.
    static inline bool timerCall = true;

    // Null away from the frame "myGame".
    Game_mc_3* game_mc() const;

    void playAgainWin() override { backToTitle(); }
    void playAgainLose() override { backToTitle(); }

private:
    void onTitle();
    void onPlay();
    void backToTitle();

    void pauseGame() override;
    void resumeGame() override;
};

} // namespace tv::hedgewink
