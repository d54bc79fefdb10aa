#pragma once

#include "kit/progress/LossUnlock.hpp"
#include "runtime/timeline/MovieClip.hpp"

namespace tv::snoopetta {

// The game clip: title, dress-up, photos and the end panel, one frame each.
class Snoopetta2_SNP : public MovieClip {
public:
    explicit Snoopetta2_SNP(const ClipSource& source);

    int level = 1;
    bool bwin = false;
    bool bshowgameins = true;

    // Losses towards the consolation unlock, over all levels, for this visit.
    static inline kit::LossUnlock levelLoseTime{4, kit::LossUnlock::LastLevel::Counted};

    // Begins the current level.
    void init();
    // From the photo phase: the level is over.
    void Done(bool won);

private:
    void onGameIntro();
    void onPlayGameMouseClickEvent();
    void onDressUp();
    void showInstruction();
    void onGameOver();
    void checkGameOver();
    void onLevelWin();
    void onGameWin();
    void onLevelLose();
    void wireLosePanel();

    void onNextLevel_btnMouseClickEvent();
    void onPlayAgain_btnMouseClickEvent();
    void levelSelect_Btn();

    void wireLinks(Sprite& panel);
    std::string levelName() const;
};

} // namespace tv::snoopetta
