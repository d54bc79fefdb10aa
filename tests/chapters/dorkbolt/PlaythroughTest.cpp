/*
 * Plays whole levels with the scripted player: all four in a row, then each alone on ten seeds,
 * and once by a player who is meant to lose. One further test feeds the benchmark's command file
 * to a visit line by line and checks that the run it times stays undisturbed.
 */
#include "tests/chapters/dorkbolt/Visit.hpp"

#include "tests/support/Files.hpp"
#include "tools/drive/Commands.hpp"

#include <gtest/gtest.h>
#include <sstream>

namespace tv::dorkbolt {
namespace {

TEST(Playthrough, LeadsFromTheGridThroughFourLevelsToTheChaptersEnd) {
    Visit visit;
    visit.startLevel(1);
    for (int level = 1; level < 4; ++level) {
        ASSERT_TRUE(visit.player.finishLevel()) << "level " << level;
        // Tested before moving on, so that completion cannot be announced by any win but the last.
        EXPECT_FALSE(visit.saw("stage CHAPTER_COMPLETED"));
        visit.tap("btn_nextLevel");
    }
    ASSERT_TRUE(visit.player.finishLevel());

    EXPECT_EQ(visit.count("stage CHAPTER_COMPLETED"), 1);
    EXPECT_TRUE(visit.saw("achievement ACH_10"));
    EXPECT_TRUE(visit.saw("sound Level1and3Sound") && visit.saw("sound Level2and4Sound"));
    EXPECT_FALSE(visit.sees("btn_nextLevel"));
    EXPECT_EQ(visit.stored("levelCompleted"), "[true,true,true,true]");
    visit.leaveChapter();
}

// One bump, and the benchmark would time a still picture.
TEST(Playthrough, TheBenchmarksScriptDodgesEveryCreep) {
    Visit visit(4);
    // The script runs from outside the chapter, so it has to open it by its own commands.
    visit.leaveChapter();
    std::istringstream script(
        test::contentsOf(test::sourcePath("tests/chapters/dorkbolt/busiest.drive")));
    std::ostringstream answers;
    for (std::string line; std::getline(script, line);) {
        runCommand(visit, line, answers);
    }
    // She must still be on the street when the script ends. Otherwise the missing bump could just
    // mean that the run never started.
    EXPECT_TRUE(visit.sees("plyr1"));
    EXPECT_FALSE(visit.saw("sound creepBump"));
}

class EachLevel : public testing::TestWithParam<int> {};

TEST_P(EachLevel, IsWonOnMostSeedsByAPlayerWhoReactsLate) {
    int wins = 0;
    // The seeds are fixed, so a failure can be repeated. Two losses in ten are allowed for the
    // late reactions.
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        Visit visit(4, {.seed = seed});
        visit.startLevel(GetParam());
        wins += visit.player.finishLevel() ? 1 : 0;
    }
    EXPECT_GE(wins, 8);
}

TEST_P(EachLevel, IsLostByAPlayerWhoNeitherDodgesNorKisses) {
    Visit visit(4);
    visit.startLevel(GetParam());
    visit.player.running = Player::Running::Straight;
    visit.player.pushes = false;
    // Returns false if the level is already lost before any bubble comes, and the wait is skipped.
    // Otherwise 40 seconds without a kiss let the clock run out.
    if (visit.player.playUntil([&] { return visit.sees("myHeart"); })) {
        visit.wait(40000);
    }
    EXPECT_TRUE(visit.sees("customGameOver"));
}

// The upper bound is excluded, so this gives levels 1 to 4.
INSTANTIATE_TEST_SUITE_P(Playthrough, EachLevel, testing::Range(1, 5));

} // namespace
} // namespace tv::dorkbolt
