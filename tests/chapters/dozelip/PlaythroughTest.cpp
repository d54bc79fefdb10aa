#include "Visit.hpp"

#include <algorithm>
#include <cstdio>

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
            // Quick enough never to be caught, for the best rating.
            ASSERT_TRUE(Player(visit, {.reactionMs = 150}).play());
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

// Ten seeds of one level, played by the same kind of player.
struct Tally {
    int won = 0;
    int lostALife = 0;
    int secondsLeft = 0; // Added up over the wins.
};

Tally playTen(int level, double reactionMs) {
    Tally tally;
    for (int seed = 1; seed <= 10; ++seed) {
        SavedGame saved(endless);
        Visit visit(saved, seed);
        visit.begin(level);
        int clock = 0;
        Player(visit, {.reactionMs = reactionMs, .luck = static_cast<unsigned>(seed)})
            .playUntil([&] {
                clock = visit.sees("timeDisplay") ? visit.clock() : clock;
                return false;
            });
        const bool won = visit.screen() == "LEVEL_COMPLETE";
        tally.won += won ? 1 : 0;
        tally.secondsLeft += won ? clock : 0;
        tally.lostALife += visit.saw("sound glassBreakSfx_DZL") ? 1 : 0;
    }
    std::printf("level %d, %.0f ms late: won %d of 10, lost a life in %d, %d s left a win\n", level,
                reactionMs, tally.won, tally.lostALife,
                tally.won > 0 ? tally.secondsLeft / tally.won : 0);
    return tally;
}

class Difficulty : public testing::TestWithParam<int> {};

// A quick player wins every level, though the last costs a life now and then; a slow one loses
// the last level more often than not.
TEST_P(Difficulty, GrowsWithTheLevelsAndTheSlownessOfThePlayer) {
    const int level = GetParam();
    const Tally quick = playTen(level, 300);
    const Tally slow = playTen(level, 700);
    EXPECT_GE(quick.won, 8);
    EXPECT_LE(slow.won, quick.won);
    if (level == 4) {
        EXPECT_GE(quick.lostALife, 1);
        EXPECT_LE(slow.won, 4);
    }
    SavedGame saved(endless);
    Visit visit(saved);
    visit.begin(level);
    EXPECT_FALSE(Player(visit, {.hesitationMs = 3500}).play());
}

INSTANTIATE_TEST_SUITE_P(Level, Difficulty, testing::Range(1, 5));

// A player quick enough never to be caught at the start of a run is caught before long.
TEST(Difficulty, EvenACarefulPlayersEndlessRunEnds) {
    for (int seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE(seed);
        SavedGame saved(endless);
        Visit visit(saved, seed);
        visit.begin(endless);
        EXPECT_TRUE(Player(visit, {.reactionMs = 150, .luck = static_cast<unsigned>(seed)}).play());
    }
}

} // namespace
} // namespace tv::dozelip
