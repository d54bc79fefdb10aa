/*
 * Plays whole dates by touch and judges them by the events the game logs and the JSON it stores.
 * The tests build a Visit, open a suitor's profile and hand over to playDate(), which runs to the
 * end screen and tells whether the date was won. Win rates are counted over the fixed seeds 1 to
 * 10, once for a player who reads the hints and once for one who picks at random.
 */
#include "tests/chapters/suppersway/Visit.hpp"
#include "tests/support/Files.hpp"
#include "tools/drive/Commands.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>

namespace tv::suppersway {
namespace {

TEST(Playthrough, APlayerWhoReadsTheHintsWinsAllSixDatesFromAFreshStore) {
    Visit visit;
    for (int level = 1; level <= 6; ++level) {
        // The first date is opened from the intro, each later one from the end screen before it. A
        // suitor is open only because the date before was won, so a loss has to stop the loop.
        visit.openProfile(level);
        ASSERT_TRUE(visit.player.playDate()) << "date " << level;
        visit.wait(1000);
    }
    EXPECT_EQ(visit.count("achievement ACH_45"), 1);
    EXPECT_EQ(visit.count("achievement ACH_46"), 1);
    EXPECT_EQ(visit.count("achievement ACH_47"), 1);
    EXPECT_EQ(visit.count("stage CHAPTER_COMPLETED"), 1);
    EXPECT_EQ(visit.stored("levelCompleted"), "[true,true,true,true,true,true]");
    EXPECT_EQ(visit.storedSkip(), "true");
    for (int level = 1; level <= 6; ++level) {
        EXPECT_EQ(visit.count("analytics SPW - Win (" + std::to_string(level) + ")|Tap|"), 1);
    }
    // One tune, started at Play, plays on through all six dates.
    EXPECT_EQ(std::ranges::count_if(
                  visit.events(),
                  [](const std::string& line) { return line.starts_with("sound sound"); }),
              1);
    visit.leaveChapter();
    EXPECT_TRUE(visit.sees("heart_mc"));
}

TEST(Playthrough, TheFirstDateRunsTheTutorialAndItsEventsNameTheSuitor) {
    Visit visit;
    visit.openProfile(1);
    EXPECT_EQ(visit.count("analytics SPW - Start Game|Tap|"), 1);
    const Lines& events = visit.events();
    const auto banner = std::ranges::find(events, "stage SHOWTOPBANNER");
    ASSERT_NE(banner, events.end());
    // The order counts here, not just the presence: the second event has to follow the first at
    // once.
    EXPECT_EQ(*std::next(banner), "stage HIDEYOYO");
    EXPECT_EQ(visit.count("usage Chapter 2 View Date Boy 1"), 1);
    ASSERT_TRUE(visit.player.playDate());
    for (const char* event :
         {"usage Chapter 2 - Invite Date Boy 1", "analytics SPW - Start (1)|Tap|",
          "usage Chapter 2 - Boy 1 Select Dress - Start", "usage Chapter 2 -  Boy 1 Makeup - Start",
          "usage Chapter 2 Boy 1 Makeup - Complete",
          "usage Chapter 2 -  Boy 1 Design Interior - Complete",
          "usage Chapter 2 -  Boy 1 Select Food - Complete"}) {
        EXPECT_EQ(visit.count(event), 1) << event;
    }
    // The first entry is true from the start, so a win of date 1 shows in the second one: the list
    // tells which suitors are open.
    EXPECT_EQ(visit.stored("levelCompleted"), "[true,true,false,false,false,false]");
}

class EachDate : public testing::TestWithParam<int> {};

TEST_P(EachDate, IsWonOnMostSeedsByAPlayerWhoReadsTheHintsLate) {
    int wins = 0;
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        // All six suitors are opened beforehand, so a late date can be played without winning the
        // earlier ones.
        Visit visit(6, {.seed = seed});
        visit.openProfile(GetParam());
        wins += visit.player.playDate() ? 1 : 0;
    }
    EXPECT_GE(wins, 8);
}

INSTANTIATE_TEST_SUITE_P(Suppersway, EachDate, testing::Range(1, 7));

TEST(Playthrough, APlayerWhoPicksAtRandomLosesMostDates) {
    int wins = 0;
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        Visit visit(6, {.seed = seed});
        visit.player.dressing = visit.player.table = visit.player.kitchen = Player::Play::AtRandom;
        // Two suitors three apart for each seed: seed 1 gives 2 and 5, seed 6 gives 1 and 4.
        for (int level : {static_cast<int>(seed % 6) + 1, static_cast<int>((seed + 3) % 6) + 1}) {
            visit.openProfile(level);
            wins += visit.player.playDate() ? 1 : 0;
        }
    }
    // Of twenty dates.
    EXPECT_LT(wins, 10);
}

// Should the way to the table change, the benchmark would time the wrong screen.
TEST(Playthrough, TheBenchmarksScriptReachesTheTableAndScrollsThePlates) {
    Visit visit;
    // The script is run from outside the chapter and has to find its own way in.
    visit.leaveChapter();
    std::istringstream script(
        test::contentsOf(test::sourcePath("tests/chapters/suppersway/busiest.drive")));
    std::ostringstream answers;
    for (std::string line; std::getline(script, line);) {
        runCommand(visit, line, answers);
    }
    EXPECT_TRUE(visit.sees("PlateContainer"));
    EXPECT_TRUE(visit.sees("Candle_Mc"));
}

TEST(Playthrough, ALostDateKeepsItsRaisedStarOnDiskAndLeavesTheNextSuitorLocked) {
    Visit visit(1, {.seed = 3});
    visit.openProfile(1);
    // The style that he likes least, every look wrong, the table wrong, and a dessert that falls
    // just short: 40, 40 and 95.
    visit.player.styleInstead = 3;
    // The three scores add up to 175, short of the 180 that wins, yet their average of about 58
    // still earns two stars.
    visit.player.dressing = Player::Play::Wrong;
    visit.player.table = Player::Play::Wrong;
    visit.player.dessertInstead = 1;
    ASSERT_FALSE(visit.player.playDate());
    EXPECT_EQ(visit.count("analytics SPW - Lose (1)|Tap|"), 1);
    EXPECT_EQ(visit.count("usage Chapter 2 - Date Boy 1  - Win|stars|2"), 1);
    // Read at once from disk, as a kill would leave it.
    EXPECT_EQ(visit.stored("star"), "[2,0,0,0,0,0]");
    EXPECT_EQ(visit.stored("levelCompleted"), "[true,false,false,false,false,false]");
    visit.tap("levelSelectBtn");
    visit.wait(600);
    // Two stars stand at frame 5 of the tile's clip; a tile without stars stays at frame 1.
    EXPECT_EQ(visit.clip("level_1.starClip").currentFrame(), 5);
}

} // namespace
} // namespace tv::suppersway
