/*
 * Lets a reader or a guesser play the level with the seed and language of the ambush, which
 * springs on the visit while the player is at it.
 */
#include "tools/monkey/Ambush.hpp"
#include "tests/chapters/hedgewink/Visit.hpp"

#include <gtest/gtest.h>

namespace tv::hedgewink {
namespace {

TEST(Ambush, AMonkeyMayTakeOverFromAGoodPlayerAtAnyMoment) {
    monkey::layAmbushes([](monkey::Ambush& ambush) {
        Visit visit({.seed = ambush.seed, .language = ambush.language()});
        visit.startLevel();
        visit.player.style = ambush.pick({Player::Style::Reads, Player::Style::Guesses});
        ambush.spring(visit, [&] { visit.player.playLevel(); });
    });
}

} // namespace
} // namespace tv::hedgewink
