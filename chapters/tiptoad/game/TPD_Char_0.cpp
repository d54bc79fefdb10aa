/*
 * A timer walks the watcher from default to alert to look and round again, with setState choosing
 * each delay and pose. Being caught cuts in from any state, and its timer leads back to default.
 */
#include "chapters/tiptoad/game/TPD_Char_0.hpp"

namespace tv::tiptoad {

TPD_Char_0::TPD_Char_0(const ClipSource& source) : TPD_Character(source) {
    stateTimer_.on(event::timer, this, &TPD_Char_0::onTimer);
}

void TPD_Char_0::start() {
    setState(STATE_DEFAULT);
}

void TPD_Char_0::setState(std::string_view state) {
    TPD_Character::setState(state);
    // The timer keeps its first delay only until the first wait begins.
    const bool isFirstWait = stateTimer_.period() == firstDelayMs;
    stateTimer_.reset();
    double seconds = caughtTime();
    if (state == STATE_DEFAULT) {
        seconds = defaultTime() + (isFirstWait ? startingDelay() : 0);
    } else if (state == STATE_ALERT) {
        seconds = alertTime();
    } else if (state == STATE_LOOK) {
        seconds = lookTime();
    }
    stateTimer_.setPeriod(seconds * 1000);
    gotoAndStop(state);
    stateTimer_.start();
}

void TPD_Char_0::onTimer() {
    const std::string_view now = state();
    if (now == STATE_DEFAULT) {
        setState(STATE_ALERT);
    } else if (now == STATE_ALERT) {
        setState(STATE_LOOK);
    } else {
        // Both look and caught end here.
        setState(STATE_DEFAULT);
    }
}

void TPD_Char_0::onCaught() {
    TPD_Character::onCaught();
    setState(STATE_CAUGHT);
}

} // namespace tv::tiptoad
