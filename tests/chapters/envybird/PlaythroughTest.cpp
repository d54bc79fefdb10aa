/*
 * Plays whole dates through Visit and its player, from the grid to the end of the chapter. One
 * long test wins all three dates in a row and follows what is stored and reported, and the tests
 * of EachLevel then take the dates singly, to win them, to run out of time and to be caught. The
 * player's holding and pranks settings decide which of these ends comes.
 */
#include "tests/chapters/envybird/Visit.hpp"

#include <gtest/gtest.h>

namespace tv::envybird {
namespace {

TEST(Playthrough, LeadsFromTheGridThroughThreeDatesToTheChaptersEnd) {
    Visit visit;
    visit.tap("play_btn");
    EXPECT_TRUE(visit.saw("analytics EVB - Start Game|Tap|"));
    EXPECT_EQ(visit.stored("levelUnlocked"), "[1,0,0]") << "the first run's defaults, flushed";
    visit.tap("btn_2");
    // Seeing btn_2 still there shows that the tap did not leave the level select.
    EXPECT_TRUE(visit.sees("btn_2")) << "a locked date does not open";
    visit.startLevel(1);
    for (int level = 1; level < 3; ++level) {
        ASSERT_TRUE(visit.player.finishLevel()) << "level " << level;
        // The chapter counts as completed only with the third win, so neither of the first two may
        // report it.
        EXPECT_FALSE(visit.saw("stage CHAPTER_COMPLETED"));
        visit.tap("nextLevel_btn");
        EXPECT_TRUE(visit.saw("analytics EVB - Start (" + std::to_string(level + 1) +
                              ")|Source|Win Screen"));
    }
    ASSERT_TRUE(visit.player.finishLevel());

    EXPECT_EQ(visit.count("stage CHAPTER_COMPLETED"), 1);
    for (const char* achievement : {"ACH_1", "ACH_2", "ACH_3"}) {
        EXPECT_TRUE(visit.saw(std::string("achievement ") + achievement)) << achievement;
    }
    EXPECT_TRUE(visit.saw("analytics EVB - Win (3)|Tap|"));
    EXPECT_FALSE(visit.sees("nextLevel_btn")) << "no level follows the third";
    EXPECT_EQ(visit.stored("levelCompleted"), "[1,1,1]") << "the last win is flushed too";
    visit.tap("play_btn");
    EXPECT_TRUE(visit.saw("analytics EVB - Replay (3)|Tap|"));
    visit.leaveChapter();
    const std::string tile = visit.turnToTile(Visit::gridPosition);
    EXPECT_TRUE(visit.sees(tile + ".heart_mc")) << "the grid shows the chapter done";
}

class EachLevel : public testing::TestWithParam<int> {};

TEST_P(EachLevel, IsWonOnMostSeedsByAPlayerWhoReactsLate) {
    int wins = 0;
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        Visit visit(3, {.seed = seed});
        visit.startLevel(GetParam());
        wins += visit.player.finishLevel() ? 1 : 0;
    }
    // The player reacts 300 ms late, so luck with the walkers can cost her a date; two losses in
    // ten seeds are allowed.
    EXPECT_GE(wins, 8);
}

TEST_P(EachLevel, IsLostOnTimeByAPlayerWhoNeverHolds) {
    Visit visit(3);
    visit.startLevel(GetParam());
    visit.player.holding = Player::Holding::Never;
    visit.player.pranks = false;
    // A player who never holds leaves the first date's popup standing, so the test has to tap it
    // away itself.
    if (GetParam() == 1) {
        visit.tap("inst_mc");
        visit.release();
    }
    ASSERT_TRUE(visit.player.loseLevel());
    // The frame of loose_mc tells the reason for the loss: 1 for time, 2 for catches.
    EXPECT_EQ(visit.clip("loose_mc").currentFrame(), 1) << "the time ran out";
    EXPECT_EQ(visit.clip("loseScene_mc").currentFrame(), GetParam()) << "the lost date's place";
    EXPECT_TRUE(visit.saw("analytics EVB - Lose (" + std::to_string(GetParam()) + ")|Tap|"));
}

TEST_P(EachLevel, IsLostByCatchesByAPlayerWhoHoldsThroughTheWalkers) {
    Visit visit(3);
    visit.startLevel(GetParam());
    visit.player.holding = Player::Holding::Always;
    visit.player.pranks = false;
    ASSERT_TRUE(visit.player.loseLevel());
    EXPECT_EQ(visit.clip("loose_mc").currentFrame(), 2) << "caught three times";
}

// Range leaves out its end, so the dates are 1, 2 and 3.
INSTANTIATE_TEST_SUITE_P(Playthrough, EachLevel, testing::Range(1, 4));

} // namespace
} // namespace tv::envybird
