/*
 * Lets a monkey break in on a player in the middle of a room, with seed, language, room and style
 * all drawn from the ambush.
 */
#include "tools/monkey/Ambush.hpp"
#include "tests/chapters/tiptoad/Visit.hpp"

#include <gtest/gtest.h>

namespace tv::tiptoad {
namespace {

TEST(Ambush, AMonkeyMayTakeOverFromAGoodPlayerAtAnyMoment) {
    monkey::layAmbushes([](monkey::Ambush& ambush) {
        Visit visit(3, {.seed = ambush.seed, .language = ambush.language()});
        // Rooms count from 0 here, hence the 1 taken off.
        const int level = ambush.levelOf(3) - 1;
        visit.startLevel(level);
        visit.player.style = ambush.pick({Player::Style::Careful, Player::Style::Reckless});
        ambush.spring(visit, [&] { visit.player.playLevel(level); });
    });
}

} // namespace
} // namespace tv::tiptoad
