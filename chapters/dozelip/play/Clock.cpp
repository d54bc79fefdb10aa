/*
 * Keeps started and paused as separate flags, so that a resume does not start a stopped clock and
 * a start during a pause takes effect on resume.
 */
#include "chapters/dozelip/play/Clock.hpp"

namespace tv::dozelip {

Clock::Clock(const Listener& onTick) {
    timer_.addEventListener(event::timer, onTick);
}

void Clock::start() {
    started_ = true;
    update();
}

void Clock::stop() {
    started_ = false;
    update();
}

void Clock::timePause(bool isPaused) {
    paused_ = isPaused;
    update();
}

void Clock::update() {
    if (started_ && !paused_) {
        timer_.start();
    } else {
        timer_.stop();
    }
}

} // namespace tv::dozelip
