/*
 * Gives layAmbushes() a game with an unlocked store, in which the ambush picks one of four levels
 * and how slowly the player reacts, and spring() receives her play to the end.
 */
#include "tools/monkey/Ambush.hpp"
#include "Flaskflirt.hpp"

#include <gtest/gtest.h>

namespace tv::test {
namespace {

TEST(Ambush, AMonkeyMayTakeOverFromAGoodPlayerAtAnyMoment) {
    monkey::layAmbushes([](monkey::Ambush& ambush) {
        Flaskflirt game(unlockedStore(), ambush.language().substr(0, 2), ambush.seed);
        game.startLevel(ambush.levelOf(4));
        ambush.spring(game.driver, [&] {
            game.player.playToEnd({.reactionMs = ambush.pick({300.0, 700.0, 1500.0})});
        });
    });
}

} // namespace
} // namespace tv::test
