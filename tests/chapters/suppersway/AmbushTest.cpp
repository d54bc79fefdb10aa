/*
 * Gives each ambush a game with its own seed, language and level, and hands spring the visit
 * together with a whole date to play.
 */
#include "tools/monkey/Ambush.hpp"
#include "tests/chapters/suppersway/Visit.hpp"

#include <gtest/gtest.h>

namespace tv::suppersway {
namespace {

TEST(Ambush, AMonkeyMayTakeOverFromAGoodPlayerAtAnyMoment) {
    monkey::layAmbushes([](monkey::Ambush& ambush) {
        Visit visit(6, {.seed = ambush.seed, .language = ambush.language()});
        visit.openProfile(ambush.levelOf(6));
        // Only the table varies between right and random choices.
        visit.player.table = ambush.pick({Player::Play::Right, Player::Play::AtRandom});
        ambush.spring(visit, [&] { visit.player.playDate(); });
    });
}

} // namespace
} // namespace tv::suppersway
