/*
 * Counts timer ticks after a strike or a miss until the arrow's turn ends.
 */
#include "chapters/arrowbee/level/Referee.hpp"

namespace tv::arrowbee {
namespace {

constexpr int ticksAfterMiss = 2;

} // namespace

Referee::Call Referee::tick(bool areAllStruck, bool isLastArrow) {
    if (isCoupleHit_) {
        // With a coupleTime of 8, seven ticks play on and the eighth ends the turn.
        if (++winCounter_ < coupleTime) {
            return Call::PlayOn;
        }
        if (areAllStruck) {
            return endTurn(Call::Won);
        }
        return endTurn(isLastArrow ? Call::LostDespiteStrike : Call::NextArrow);
    }
    if (!isArrowDead_) {
        return Call::PlayOn;
    }
    if (isLastArrow) {
        return endTurn(Call::LostByMiss);
    }
    return ++arrowDeadCounter_ < ticksAfterMiss ? Call::Missed : endTurn(Call::NextArrow);
}

// Clears the flags and both counters for the next arrow, but keeps coupleTime.
Referee::Call Referee::endTurn(Call call) {
    *this = Referee(coupleTime);
    return call;
}

} // namespace tv::arrowbee
