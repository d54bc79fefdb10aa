#pragma once

#include "chapters/dozelip/results/EndScreen.hpp"

namespace tv::dozelip {

// After a lost level. The third counted loss opens the next level all the same.
class LoseScreen : public EndScreen {
public:
    LoseScreen(GameStage& game, const Outcome& outcome);

private:
    bool wasCaught() const { return !outcome().timeUp && !outcome().lossChanllenge; }
    bool nextIsUnlocked() const;
    void playHouseAnimation();
    void playBranch();
    // From that frame, on which it enters, the child shows or stays hidden.
    void showFrom(int frame, const std::string& name, bool visible);
    void onLastFrame();
    void loseBtnListen();
    void onNextLevelSelectClick();
    void onLoseLevelSelectClick();

    MovieClip& animation_;
    // This loss is the third, and the next level opens once the animation has played.
    bool opensNext_ = false;
};

} // namespace tv::dozelip
