#pragma once

#include "chapters/dozelip/results/EndScreen.hpp"

namespace tv::dozelip {

// After a won level, and after every endless run.
class ResultScreen : public EndScreen {
public:
    ResultScreen(GameStage& game, const Outcome& outcome);

private:
    void reportWin();
    void showScore();
    void showKissTime();
    void showKeepsake();
    void saveProgress();
    void threeBtnListen();
    void onNextBtnClick();
    void onLevelSelectBtnClick();

    MovieClip& popup_;
};

} // namespace tv::dozelip
