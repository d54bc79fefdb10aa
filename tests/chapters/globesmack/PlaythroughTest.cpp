#include "tests/chapters/globesmack/Visit.hpp"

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

class EachLevel : public testing::TestWithParam<int> {};

TEST_P(EachLevel, IsWonOnMostSeedsByAPlayerWhoReactsLate) {
    int wins = 0;
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        Visit visit(unlockedStore(), {.seed = seed});
        visit.startLevel(GetParam());
        wins += visit.player.finishLevel() ? 1 : 0;
    }
    EXPECT_GE(wins, 8);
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

// The last city asks for attention: a player who is slow to react loses it more often than not.
TEST(Playthrough, TheLastCityIsMostlyLostByAPlayerWhoReactsVeryLate) {
    int wins = 0;
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        Visit visit(unlockedStore(), {.seed = seed});
        visit.startLevel(5);
        visit.player.reactionMs = 700;
        wins += visit.player.finishLevel() ? 1 : 0;
    }
    EXPECT_LT(wins, 5);
}

} // namespace
} // namespace tv::globesmack
