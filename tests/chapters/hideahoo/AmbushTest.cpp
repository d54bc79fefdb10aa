/*
 * Plays a level chosen by the ambush from an unlocked store, with a drawn thinking time, while the
 * ambush springs on the driver.
 */
#include "tools/monkey/Ambush.hpp"
#include "Hideahoo.hpp"

#include <gtest/gtest.h>

namespace tv::test {
namespace {

TEST(Ambush, AMonkeyMayTakeOverFromAGoodPlayerAtAnyMoment) {
    monkey::layAmbushes([](monkey::Ambush& ambush) {
        // Hideahoo takes "in" and makes "in-ID" of it.
        Hideahoo game(unlockedStore(), ambush.language().substr(0, 2), ambush.seed);
        game.startLevel(ambush.levelOf(4));
        ambush.spring(game.driver, [&] {
            game.player.playToEnd({.thinkMs = ambush.pick({0.0, 1500.0, 4000.0})});
        });
    });
}

} // namespace
} // namespace tv::test
