/*
 * Runs the good player through visits whose seed, language, level and running style come from the
 * ambush, and hands spring() the play in which a monkey may take over.
 */
#include "tools/monkey/Ambush.hpp"
#include "tests/chapters/dorkbolt/Visit.hpp"

#include <gtest/gtest.h>

namespace tv::dorkbolt {
namespace {

TEST(Ambush, AMonkeyMayTakeOverFromAGoodPlayerAtAnyMoment) {
    monkey::layAmbushes([](monkey::Ambush& ambush) {
        Visit visit(4, {.seed = ambush.seed, .language = ambush.language()});
        visit.startLevel(ambush.levelOf(4));
        visit.player.running = ambush.pick({Player::Running::Dodge, Player::Running::Straight});
        ambush.spring(visit, [&] { visit.player.finishLevel(); });
    });
}

} // namespace
} // namespace tv::dorkbolt
