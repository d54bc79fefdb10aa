/*
 * Gives layAmbushes() a visit with all three dates open, in which the ambush picks the date and
 * whether the player does pranks, and spring() receives her whole winning game.
 */
#include "tools/monkey/Ambush.hpp"
#include "tests/chapters/envybird/Visit.hpp"

#include <gtest/gtest.h>

namespace tv::envybird {
namespace {

TEST(Ambush, AMonkeyMayTakeOverFromAGoodPlayerAtAnyMoment) {
    monkey::layAmbushes([](monkey::Ambush& ambush) {
        Visit visit(3, {.seed = ambush.seed, .language = ambush.language()});
        visit.startLevel(ambush.levelOf(3));
        visit.player.pranks = ambush.pick({true, false});
        ambush.spring(visit, [&] { visit.player.finishLevel(); });
    });
}

} // namespace
} // namespace tv::envybird
