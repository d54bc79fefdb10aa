#pragma once

#include "chapters/arrowbee/level/LevelTable.hpp"
#include "runtime/timeline/MovieClip.hpp"

namespace tv::arrowbee {

class MainHUD;

// One play of one level, with its music and its HUD. The tutorial comes before the first.
class AWB_GameScreen : public MovieClip {
public:
    explicit AWB_GameScreen(int level);

private:
    void showFirstTutorialPage();
    MovieClip& showTutorialPage(std::string_view id, std::string pageName);
    void removeTutorial();
    void createLevel();

    void GameWinFunction();
    void GameLoseFunction();
    void HideShowHUD(const std::string& order);
    void checkunlockArrows();
    void addArrowPrompt(const std::string& order);

    const LevelSetup& setup_;
    Weak<MovieClip> tutorial_;
    Weak<Sprite> container_;
    Weak<MainHUD> mainHUD_;
    Weak<MovieClip> newArrowPopUp_;
    // It follows the prompts, but no level puts it on the screen.
    Ref<MovieClip> pointerPrompt_;
};

} // namespace tv::arrowbee
