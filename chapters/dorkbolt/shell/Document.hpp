#pragma once

#include "chapters/dorkbolt/Levels.hpp"
#include "kit/progress/LossUnlock.hpp"
#include "kit/timeline/ChapterDocument.hpp"

namespace tv::dorkbolt {

enum class Outcome { Won, OutOfLives, OutOfTime };

// The chapter's root: the title, the run and the three end screens.
class DKB_DocumentClass : public kit::ChapterDocument {
public:
    DKB_DocumentClass();

    static void bindClips(ClipLibrary& library);
    static DKB_DocumentClass& getInstance() {
        return ChapterRoot::getInstance<DKB_DocumentClass>();
    }

    // True while the hub has paused the chapter. That stops the frames, but no timer.
    static bool pauseGameNew() { return getInstance().isPaused(); }

    // These last for one visit to the chapter.
    static inline bool firstgeek = true;   // The first bump is still to come.
    static inline int tutorialCounter = 0; // Push-away scenes so far.
    // Losses towards the consolation unlock; the last level has none to give.
    static inline kit::LossUnlock levelLoseTime{levelCount, kit::LossUnlock::LastLevel::NotCounted};

    int level = 1;
    int score = 0;

    void showEndScreen(Outcome outcome);
    void orvLevelSelect() override;

private:
    void startLevel(int levelNum) override;
    void skipLevel() override;
    void playAgainLose() override;

    Ref<kit::ORVLevelSelect> makeLevelSelect(const ClipSource& source) override;
    Ref<kit::ORVLevelWin> makeLevelWin(const ClipSource& source) override;
    Ref<kit::ORVGameOver> makeGameOver(const ClipSource& source) override;

    void showTitle();
    void Instru_Func();
    void beginEndScreen();
    void onLevelComplete();
    void onGameOver();
    void onHunkLose();
    void logLevel(const std::string& event) const;

    void handleKeys(Event& key);
    void showBackAlert();

    bool asksToQuit_ = false;
};

} // namespace tv::dorkbolt
