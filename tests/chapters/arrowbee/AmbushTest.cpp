/*
 * Has Player play whichever level the ambush picks, with the ambush's seed for both the game and
 * the player's hand, inside ambush.spring().
 */
#include "tools/monkey/Ambush.hpp"
#include "tests/chapters/arrowbee/Player.hpp"

#include <gtest/gtest.h>

namespace tv::arrowbee {
namespace {

TEST(Ambush, AMonkeyMayTakeOverFromAGoodPlayerAtAnyMoment) {
    monkey::layAmbushes([](monkey::Ambush& ambush) {
        Visit visit(7, {.seed = ambush.seed, .language = ambush.language()});
        visit.startLevel(ambush.levelOf(7));
        ambush.spring(visit, [&] { Player(visit, ambush.seed).playLevel(); });
    });
}

} // namespace
} // namespace tv::arrowbee
