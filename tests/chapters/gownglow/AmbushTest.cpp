/*
 * Runs a good player on a board or the dress-up while an ambush may cut in. The ambush picks seed,
 * language and level, and its seed feeds both the game and the player.
 */
#include "tools/monkey/Ambush.hpp"
#include "tests/chapters/gownglow/Visit.hpp"

#include <gtest/gtest.h>

namespace tv::gownglow {
namespace {

TEST(Ambush, AMonkeyMayTakeOverFromAGoodPlayerAtAnyMomentOfABoardOrTheDressUp) {
    monkey::layAmbushes([](monkey::Ambush& ambush) {
        Visit visit(std::array{1, 2, 3, 3, 2, 1},
                    {.seed = ambush.seed, .language = ambush.language()});
        const int level = ambush.levelOf(7);
        visit.startLevel(level);
        ambush.spring(visit, [&] {
            // Level 7 is the dress-up and has no cards to match.
            if (level == 7) {
                visit.player.dressUp();
            } else {
                visit.player.playBoard();
            }
        });
    });
}

} // namespace
} // namespace tv::gownglow
