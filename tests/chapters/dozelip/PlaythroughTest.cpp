#include "Visit.hpp"

#include <algorithm>

namespace tv::dozelip {
namespace {

TEST(Playthrough, FromAFreshStoreToTheHeartOnTheGrid) {
    SavedGame saved;
    {
        Visit visit(saved);
        EXPECT_EQ(saved.stored("levelCompleted"), "[true,false,false,false,false]");
        visit.begin(1);
        for (int level = 1; level <= 4; ++level) {
            SCOPED_TRACE(level);
            const std::string number = std::to_string(level);
            EXPECT_EQ(visit.screen(), "lbllevel" + number);
            ASSERT_TRUE(Player(visit).play());
            EXPECT_TRUE(visit.saw("sound level" + number + "Loop_DZL"));
            EXPECT_TRUE(visit.saw("analytics DZL - Win Level " + number + "|Properties|Best"));
            EXPECT_EQ(visit.saw("stage CHAPTER_COMPLETED"), level == 4);
            visit.awaitButtons();
            visit.tap("next_mc");
            visit.start();
        }
        EXPECT_TRUE(visit.sees("endlessKissText_mc"));
        EXPECT_EQ(visit.count("stage CHECKINTERSTITIAL"), 4);
        EXPECT_TRUE(std::ranges::none_of(visit.events(), [](const std::string& line) {
            return line.starts_with("unknownSound");
        }));
        EXPECT_EQ(visit.take("achievement"), (Lines{"ACH_13", "ACH_14", "ACH_15"}));
        visit.leaveChapter();
        EXPECT_TRUE(visit.sees("heart_mc"));
    }

    Visit again(saved);
    again.tap("playBtn");
    EXPECT_EQ(again.textOf("star_txt"), "12/18");
    EXPECT_GT(std::stoi(again.textOf("totalScore_txt")), 4 * 10000);
    again.begin(endless);
    EXPECT_TRUE(again.sees("endlessKissText_mc"));
}

class Difficulty : public testing::TestWithParam<int> {};

TEST_P(Difficulty, ACarefulPlayerWinsAndADawdlerDoesNot) {
    const auto wins = [](int seed, Habits habits) {
        SavedGame saved(endless);
        Visit visit(saved, seed);
        visit.begin(GetParam());
        return Player(visit, habits).play();
    };
    int won = 0;
    for (int seed = 1; seed <= 10; ++seed) {
        won += wins(seed, {}) ? 1 : 0;
    }
    EXPECT_GE(won, 8);
    EXPECT_FALSE(wins(1, {.hesitationMs = 3500}));
}

INSTANTIATE_TEST_SUITE_P(Level, Difficulty, testing::Range(1, 5));

} // namespace
} // namespace tv::dozelip
