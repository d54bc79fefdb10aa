#pragma once

#include "chapters/splitsy/Levels.hpp"
#include "kit/progress/LossUnlock.hpp"
#include "kit/timeline/ChapterDocument.hpp"

namespace tv::splitsy {

// The chapter's root: the title, the three park levels and the three end frames. The level
// clips send it to "lvlcmplt", "win" or "gameovr" when their level is over.
class DocumentClass_SPX : public kit::ChapterDocument {
public:
    DocumentClass_SPX();

    static void bindClips(ClipLibrary& library);
    static DocumentClass_SPX& getInstance() {
        return ChapterRoot::getInstance<DocumentClass_SPX>();
    }

    // These last for one visit to the chapter.
    static inline bool tutorial = true;
    // Losses towards the consolation unlock, over all levels; the last level's count too.
    static inline kit::LossUnlock levelLoseTime{levelCount, kit::LossUnlock::LastLevel::Counted};

    int level = 1;
    // Each level clip clears it as it starts; nothing sets it.
    bool isPause = false;

    // Where a level clip sends the root when its level is over.
    void endLevel(bool won);
    void orvLevelSelect() override;

private:
    void startLevel(int levelNum) override;

    void showTitle();
    void onPlay();
    void onLevelFrame(int levelNum);
    void onLevelComplete();
    void onGameOver();
    void onGameWin();
    void beginEndScreen(const std::string& result);
    void wireEndButtons(bool withNext);
    void goToLevel(int levelNum);
    void onNext();
    void onPlayAgain();
};

} // namespace tv::splitsy
