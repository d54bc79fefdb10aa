#pragma once

#include "runtime/time/Timer.hpp"

namespace tv::dozelip {

// Ticks once a second while it is started and the chapter is not paused. Every start and every
// resume begins a full second.
class Clock {
public:
    explicit Clock(const Listener& onTick);

    void start();
    void stop();
    void timePause(bool isPaused);

private:
    void update();

    Timer timer_{1000};
    bool started_ = false;
    bool paused_ = false;
};

} // namespace tv::dozelip
