#pragma once

#include "runtime/time/Timer.hpp"
#include "runtime/timeline/MovieClip.hpp"

namespace tv::hedgewink {

// The game screen: the instructions, the level with its countdown, and the win and lose screens.
class Game_mc_3 : public MovieClip {
public:
    static constexpr int startTime = 150;

    explicit Game_mc_3(const ClipSource& source);

    // The countdown, which exists only from the level's start.
    void startGameTimer();
    void stopGameTimer();
    // The level's last right tap: the countdown stops, and nothing starts it again.
    void endGameTimer();

    int gameTime = startTime;

private:
    void onInstructions();
    void onLevel();
    void onTick();
    void onWin();
    void onLose();
    void wireEndButtons(bool won);
    void showTime();

    Ref<Timer> gameTimer_;
    bool ticking_ = false;
};

} // namespace tv::hedgewink
