/*
 * Lets a monkey break into a date that a capable player has begun, over picked lists, languages,
 * dates and playing styles. Dates count from 0 in startDate, so 1 is taken off the picked level.
 */
#include "tools/monkey/Ambush.hpp"
#include "Quickwoo.hpp"

#include <gtest/gtest.h>

namespace tv::test {
namespace {

TEST(Ambush, AMonkeyMayTakeOverFromAGoodPlayerAtAnyMoment) {
    monkey::layAmbushes([](monkey::Ambush& ambush) {
        const Value store = unlockedStore();
        store.set("gender", ambush.pick({0, 1}));
        Quickwoo game(store, ambush.language().substr(0, 2), ambush.seed);
        game.tap("playBtn");
        game.startDate(ambush.levelOf(5) - 1);
        const Player::Style style =
            ambush.pick({Player::Style::Charming, Player::Style::SlipsOnce});
        ambush.spring(game.driver, [&] { game.player.playDate(style); });
    });
}

} // namespace
} // namespace tv::test
