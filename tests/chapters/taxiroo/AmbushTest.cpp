/*
 * Lets a monkey take over a ride from a good player, with seed, language and level all taken from
 * the ambush.
 */
#include "tools/monkey/Ambush.hpp"
#include "tests/chapters/taxiroo/Visit.hpp"

#include <gtest/gtest.h>

namespace tv::taxiroo {
namespace {

TEST(Ambush, AMonkeyMayTakeOverFromAGoodPlayerAtAnyMoment) {
    monkey::layAmbushes([](monkey::Ambush& ambush) {
        Visit visit(4, {.seed = ambush.seed, .language = ambush.language()});
        visit.startLevel(ambush.levelOf(4));
        ambush.spring(visit, [&] { visit.player.finishLevel(); });
    });
}

} // namespace
} // namespace tv::taxiroo
