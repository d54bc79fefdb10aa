/*
 * Lets a monkey break in on a player who is finishing one of four levels, either aiming at the
 * marker or shooting at random. Seed, language and level are picked through the ambush.
 */
#include "tools/monkey/Ambush.hpp"
#include "tests/chapters/snoopetta/Visit.hpp"

#include <gtest/gtest.h>

namespace tv::snoopetta {
namespace {

TEST(Ambush, AMonkeyMayTakeOverFromAGoodPlayerAtAnyMoment) {
    monkey::layAmbushes([](monkey::Ambush& ambush) {
        Visit visit(4, {.seed = ambush.seed, .language = ambush.language()});
        visit.startLevel(ambush.levelOf(4));
        visit.player.shooting = ambush.pick({Player::Shooting::Aims, Player::Shooting::AtRandom});
        ambush.spring(visit, [&] { visit.player.finishLevel(); });
    });
}

} // namespace
} // namespace tv::snoopetta
