/*
 * Feeds one Referee a table of turns and checks what it calls on each tick. For each turn the
 * strike and the spent arrow are reported first, as its flags say, and then tick() runs once per
 * expected call.
 */
#include "chapters/arrowbee/level/Referee.hpp"

#include <gtest/gtest.h>

namespace tv::arrowbee {
namespace {

using enum Referee::Call;

TEST(Referee, EndsEachKindOfTurnOnItsOwnTick) {
    const struct {
        bool struck, spent, areAllStruck, isLastArrow;
        std::vector<Referee::Call> calls;
    } turns[] = {
        {false, false, false, true, {PlayOn, PlayOn, PlayOn, PlayOn}},
        {false, true, false, false, {Missed, NextArrow, PlayOn}},
        {false, true, false, true, {LostByMiss}},
        {true, false, false, false, {PlayOn, PlayOn, NextArrow, PlayOn}},
        {true, false, false, true, {PlayOn, PlayOn, LostDespiteStrike}},
        {true, true, true, true, {PlayOn, PlayOn, Won}},
    };
    // One referee for all: no turn may leave anything behind for the next.
    Referee referee(3);
    for (const auto& turn : turns) {
        if (turn.struck) {
            referee.coupleStruck();
        }
        if (turn.spent) {
            referee.arrowSpent();
        }
        // A strike is answered on the third tick, in step with Referee(3), while a spent arrow
        // alone is answered on the first. With both, the strike's wait holds.
        for (const Referee::Call call : turn.calls) {
            EXPECT_EQ(referee.tick(turn.areAllStruck, turn.isLastArrow), call) << &turn - turns;
        }
    }
}

} // namespace
} // namespace tv::arrowbee
