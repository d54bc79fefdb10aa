#include "Hideahoo.hpp"

#include <algorithm>

namespace tv::test {
namespace {

TEST(Playthrough, AnAttentivePlayerWinsAllFourFromAFreshStoreWithThreeStars) {
    Hideahoo game{Value()};
    Driver& driver = game.driver;
    game.startLevel(1);
    for (int level = 1; level <= 4; ++level) {
        SCOPED_TRACE(level);
        const std::string tag = "(" + std::to_string(level) + ")";
        game.player.playToEnd({});
        EXPECT_TRUE(driver.saw("analytics HDH - Win " + tag + "|Property|3 Star"));
        EXPECT_EQ(driver.saw("stage CHAPTER_COMPLETED"), level == 4);
        EXPECT_EQ(driver.sees("next_btn"), level < 4);
        if (level < 4) {
            game.tap("next_btn");
            EXPECT_TRUE(driver.saw("analytics HDH - Start (" + std::to_string(level + 1) +
                                   ")|Source|Win Screen"));
        }
    }
    EXPECT_TRUE(std::ranges::none_of(
        driver.events(), [](const std::string& line) { return line.starts_with("unknownSound"); }));
    EXPECT_EQ(driver.take("achievement"), (Lines{"ACH_16", "ACH_17"}));
    EXPECT_EQ(game.stored(), storeWith(4, {3, 3, 3, 3}));
    driver.leaveChapter();
    EXPECT_TRUE(driver.sees("heart_mc"));
}

// Wins out of ten seeds, one level of the given kind of player each.
int winsOutOfTen(int level, const Player::Options& options) {
    int wins = 0;
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        Hideahoo game(unlockedStore(), "en", seed);
        game.startLevel(level);
        game.player.playToEnd(options);
        wins += game.driver.sees("next_btn") || game.driver.sees("l_txt") ? 1 : 0;
    }
    return wins;
}

TEST(Playthrough, FollowingTheBoxWinsAndTappingAtRandomLoses) {
    int randomWins = 0;
    for (int level = 1; level <= 4; ++level) {
        SCOPED_TRACE(level);
        EXPECT_GE(winsOutOfTen(level, {}), 8);
        randomWins += winsOutOfTen(level, {.style = Player::Style::Random});
    }
    // One box in three to six is right: about a quarter of the levels.
    EXPECT_LT(randomWins, 16);
}

// The last shuffle is quick, with no rest between swaps: one who looks at the ring only now and
// then loses track.
TEST(Playthrough, TheLastLevelIsLostByAPlayerWhoLooksOnlyNowAndThen) {
    EXPECT_LT(winsOutOfTen(4, {.reactionMs = 700, .glanceMs = 700}), 5);
}

} // namespace
} // namespace tv::test
