#include "Flaskflirt.hpp"

#include <algorithm>

namespace tv::test {
namespace {

TEST(Playthrough, AnAttentivePlayerWinsAllFourFromAFreshStore) {
    // The hidden third flask of each level, named once it is full.
    const std::string hidden[] = {"Flirt", "Romance", "Jealousy", "Care"};
    Flaskflirt game{Value()};
    Driver& driver = game.driver;
    game.startLevel(1);
    for (int level = 1; level <= 4; ++level) {
        SCOPED_TRACE(level);
        const std::string tag = "(" + std::to_string(level) + ")";
        EXPECT_TRUE(driver.saw("analytics VIALX - Start " + tag + "|Tap|"));
        game.player.playToEnd({});
        ASSERT_TRUE(game.player.won());
        EXPECT_EQ(driver.textOf("flask_mc.txt"), hidden[level - 1]);
        EXPECT_TRUE(driver.saw("analytics VIALX - Win " + tag + "|Tap|"));
        EXPECT_EQ(driver.saw("stage CHAPTER_COMPLETED"), level == 4);
        EXPECT_EQ(driver.sees("next_btn"), level < 4);
        if (level < 4) {
            game.tap("next_btn");
        }
    }
    EXPECT_TRUE(std::ranges::none_of(
        driver.events(), [](const std::string& line) { return line.starts_with("unknownSound"); }));
    EXPECT_EQ(driver.take("achievement"), (Lines{"ACH_48", "ACH_49", "ACH_50"}));
    // The last level's win writes nothing.
    EXPECT_EQ(game.stored(), storeWith(4, 3));
    driver.leaveChapter();
    EXPECT_TRUE(driver.sees("heart_mc"));
}

struct Tally {
    int wins = 0;
    // The least time left on a won level.
    int leastSecondsLeft = 1000;
};

Tally winsOutOfTen(int level, const Player::Options& options) {
    Tally tally;
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        Flaskflirt game(unlockedStore(), "en", seed);
        game.startLevel(level);
        game.player.playToEnd(options);
        if (game.player.won()) {
            ++tally.wins;
            tally.leastSecondsLeft = std::min(tally.leastSecondsLeft, game.player.secondsLeft());
        }
    }
    return tally;
}

// Each level leaves an attentive player time to spare; the second, whose indifferent flask
// and romance mix come from the same pair, leaves the least.
TEST(Playthrough, WaitingForTheMixesWinsEveryLevelWithTimeToSpare) {
    for (int level = 1; level <= 4; ++level) {
        SCOPED_TRACE(level);
        const Tally tally = winsOutOfTen(level, {});
        EXPECT_GE(tally.wins, 8);
        EXPECT_GE(tally.leastSecondsLeft, 20);
    }
}

TEST(Playthrough, TappingNothingOrEveryBaseAtOnceLoses) {
    for (int level = 1; level <= 4; ++level) {
        SCOPED_TRACE(level);
        for (const Player::Style style : {Player::Style::Idle, Player::Style::Hasty}) {
            Flaskflirt game(unlockedStore());
            game.startLevel(level);
            game.player.playToEnd({.style = style});
            EXPECT_TRUE(
                game.driver.saw("analytics VIALX - Lose (" + std::to_string(level) + ")|Tap|"));
        }
    }
}

} // namespace
} // namespace tv::test
