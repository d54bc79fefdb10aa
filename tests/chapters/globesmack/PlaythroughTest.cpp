#include "tests/chapters/globesmack/Visit.hpp"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace tv::globesmack {
namespace {

TEST(Playthrough, LeadsFromAFreshStoreThroughFiveCitiesToTheChaptersEnd) {
    // The last city is lost now and then, so the walk goes on a seed where it is won.
    Visit visit(Value(), {.seed = 2});
    visit.startLevel(1);
    for (int level = 1; level < 5; ++level) {
        ASSERT_TRUE(visit.player.finishLevel()) << "level " << level;
        EXPECT_TRUE(visit.saw("achievement ACH_" + std::to_string(21 + level)));
        EXPECT_FALSE(visit.saw("stage CHAPTER_COMPLETED"));
        visit.settleAndTap("next_btn");
    }
    ASSERT_TRUE(visit.player.finishLevel());

    EXPECT_EQ(visit.count("stage CHAPTER_COMPLETED"), 1);
    EXPECT_TRUE(visit.saw("achievement ACH_26") && visit.saw("achievement ACH_21"));
    EXPECT_FALSE(visit.sees("next_btn"));
    EXPECT_EQ(visit.stored("levelUnlocked"), "[1,1,1,1,1]");
    EXPECT_EQ(visit.stored("levelCompleted"), "[1,1,1,1,0]");
    visit.leaveChapter();
    EXPECT_TRUE(visit.sees("heart_mc"));
}

int winsOf(int level, double reactionMs) {
    int wins = 0;
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        Visit visit(unlockedStore(), {.seed = seed});
        visit.startLevel(level);
        visit.player.reactionMs = reactionMs;
        wins += visit.player.finishLevel() ? 1 : 0;
    }
    return wins;
}

class EachLevel : public testing::TestWithParam<int> {};

TEST_P(EachLevel, IsWonOnMostSeedsByAPlayerWhoReactsLate) {
    EXPECT_GE(winsOf(GetParam(), 300), 8);
}

TEST_P(EachLevel, IsLostByAPlayerWhoTapsNothingOrOnlyTheDarkHearts) {
    for (const bool tapsBlack : {false, true}) {
        Visit visit(unlockedStore());
        visit.startLevel(GetParam());
        visit.player.taps = tapsBlack;
        visit.player.tapsBlack = tapsBlack;
        EXPECT_FALSE(visit.player.finishLevel());
        EXPECT_TRUE(visit.sees("go_txt"));
    }
}

INSTANTIATE_TEST_SUITE_P(Playthrough, EachLevel, testing::Range(1, 6));

// The cities grow harder one after another: a player who is slow to react wins fewer of each, and
// loses the last more often than not.
TEST(Playthrough, EachCityIsHarderThanTheOneBeforeForAPlayerWhoReactsVeryLate) {
    std::vector<int> wins;
    for (int level = 1; level <= 5; ++level) {
        wins.push_back(winsOf(level, 700));
    }
    EXPECT_TRUE(std::ranges::is_sorted(wins, std::greater<>())) << testing::PrintToString(wins);
    EXPECT_GT(wins.front(), wins.back() + 4);
    EXPECT_LT(wins.back(), 5);
}

} // namespace
} // namespace tv::globesmack
