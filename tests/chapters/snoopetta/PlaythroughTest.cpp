/*
 * Plays whole levels through the scripted player and checks how they end. One run goes from the
 * first level to the chapter's end, one follows the benchmark's script, and the others compare
 * ways of shooting and seeds. Each test builds its own Visit, starts a level and leaves the
 * touches to finishLevel(), whose result tells a win from a loss.
 */
#include "tests/chapters/snoopetta/Visit.hpp"
#include "tests/support/Files.hpp"
#include "tools/drive/Commands.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>

namespace tv::snoopetta {
namespace {

TEST(Playthrough, LeadsFromTheGridThroughFourLevelsToTheChaptersEnd) {
    Visit visit;
    visit.startLevel(1);
    // The next button leads straight into the following level, so startLevel() is needed once. The
    // fourth level stays outside the loop, as its end panel has no such button.
    for (int level = 1; level < 4; ++level) {
        ASSERT_TRUE(visit.player.finishLevel()) << "level " << level;
        EXPECT_FALSE(visit.saw("stage CHAPTER_COMPLETED"));
        visit.tap("NextLevel_btn");
    }
    ASSERT_TRUE(visit.player.finishLevel());

    EXPECT_EQ(visit.count("stage CHAPTER_COMPLETED"), 1);
    EXPECT_TRUE(visit.saw("achievement ACH_8"));
    EXPECT_TRUE(visit.saw("achievement ACH_9"));
    EXPECT_EQ(visit.stored("levelCompleted"), "[true,true,true,true]");
    EXPECT_FALSE(visit.sees("NextLevel_btn"));
    EXPECT_TRUE(std::ranges::none_of(
        visit.events(), [](const std::string& line) { return line.starts_with("unknownSound"); }));
    visit.leaveChapter();
    EXPECT_TRUE(visit.sees("heart_mc"));
}

// Should the dress-up or the scene change, the benchmark would time the wrong screen.
TEST(Playthrough, TheBenchmarksScriptDressesTheAgentAndTakesAnEvidencePhoto) {
    Visit visit(4);
    // The constructor has already opened the chapter, but the script is to start from the grid.
    visit.leaveChapter();
    std::istringstream script(
        test::contentsOf(test::sourcePath("tests/chapters/snoopetta/busiest.drive")));
    std::ostringstream answers;
    for (std::string line; std::getline(script, line);) {
        runCommand(visit, line, answers);
    }
    EXPECT_EQ(visit.textOf("progress_text3"), "1/4");
}

class EachLevel : public testing::TestWithParam<int> {};

TEST_P(EachLevel, IsWonOnMostSeedsByAPlayerWhoReactsLate) {
    int wins = 0;
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        // The seed goes to the driver and, through Visit's constructor, to her aim.
        Visit visit(4, {.seed = seed});
        visit.startLevel(GetParam());
        wins += visit.player.finishLevel() ? 1 : 0;
    }
    // Two of the ten seeds may lose to her late reactions and her aim's error.
    EXPECT_GE(wins, 8);
}

// Range() leaves out its end, so this makes levels 1 to 4.
INSTANTIATE_TEST_SUITE_P(Snoopetta, EachLevel, testing::Range(1, 5));

TEST(Playthrough, APlayerWhoDoesNotShootLosesAndOneWhoShootsAtRandomLosesTheLastLevel) {
    for (const Player::Shooting shooting : {Player::Shooting::Never, Player::Shooting::AtRandom}) {
        for (const int level : {2, 4}) {
            Visit visit(4);
            visit.startLevel(level);
            visit.player.shooting = shooting;
            EXPECT_FALSE(visit.player.finishLevel()) << "level " << level;
            EXPECT_TRUE(visit.sees("LevelLose_mc"));
        }
    }
}

} // namespace
} // namespace tv::snoopetta
