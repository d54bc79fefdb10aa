/*
 * Checks the way from the title to a board, what the store holds on that way, and how a board ends
 * for two kinds of player. A Visit opens the game on a fresh or an unlocked store, startLevel()
 * taps through to the story, and the visit's player takes over from there. The pause test taps by
 * hand instead, as it has to stop inside the story and the count-down.
 */
#include "tests/chapters/gownglow/Visit.hpp"

#include <algorithm>
#include <gtest/gtest.h>

namespace tv::gownglow {
namespace {

TEST(Shell, TheFirstStartStoresTheTablesAndTheUnlockKeysOnly) {
    Visit visit;
    // True here means that a level is open, not that it was won: level 1 has it before any play.
    EXPECT_EQ(visit.stored("levelCompleted"), "[true,false,false,false,false,false,false]");
    EXPECT_EQ(visit.stored("bestScore"), "[3000,4000,4300,5100,5100,5100,0]");
    EXPECT_EQ(visit.stored("asset11"), "0");
    EXPECT_EQ(visit.stored("asset63"), "0");
    EXPECT_EQ(visit.stored("isFirstTime"), "null");
    EXPECT_EQ(visit.stored("prevStar1"), "null");
}

TEST(Shell, TheFirstPlayGoesFromTheTutorialToLevelOne) {
    Visit visit;
    visit.startLevel(1);
    EXPECT_EQ(visit.stored("isFirstTime"), "false");
    EXPECT_EQ(visit.clip("game_mc").currentLabel(), "level1");
    const Lines requests = visit.takeRequests();
    EXPECT_EQ(std::count(requests.begin(), requests.end(), "SHOWBOTBANNER"), 6);
}

TEST(Shell, LaterPlaysGoFromTheTutorialToTheLevelSelect) {
    Visit later(true);
    // Taps the way by hand because startLevel() would go on past the level select into a level.
    later.tap("playBtn");
    later.wait(300);
    later.tap("tutorial._getReadyProm");
    later.wait(200);
    later.tap("tutorial._skipTut");
    later.wait(600);
    EXPECT_TRUE(later.sees("level_7"));
    EXPECT_EQ(later.stored("isFirstTime"), "false");
}

TEST(Board, APlayerWhoRemembersClearsEachBoardAndOneWhoTapsAtRandomLosesOnTime) {
    for (int level = 1; level <= 6; ++level) {
        int wins = 0;
        for (std::uint64_t seed = 1; seed <= 3; ++seed) {
            Visit visit(true, {.seed = seed});
            visit.startLevel(level);
            wins += visit.player.playBoard() ? 1 : 0;
        }
        EXPECT_EQ(wins, 3) << "level " << level;
    }
    Visit visit(true, {.seed = 5});
    visit.startLevel(4);
    visit.player.memory = Player::Memory::AtRandom;
    EXPECT_FALSE(visit.player.playBoard());
    EXPECT_EQ(visit.clip("game_mc").currentLabel(), "losescreen");
}

TEST(Board, APauseDuringTheStoryAndTheCountDownCostsNoSecond) {
    Visit visit(true);
    visit.startLevel(1);
    visit.wait(800);
    visit.background();
    visit.wait(5000);
    visit.foreground();
    visit.tap("_cdpopup");
    visit.wait(1000);
    visit.background();
    visit.wait(5000);
    visit.foreground();
    ASSERT_TRUE(visit.waitFor([&] { return !visit.sees("_cdpopup"); }, 5000));
    // No second has been counted before the count-down's end, and one a second after.
    EXPECT_EQ(visit.clip("_level1._timerBar").currentFrame(), 1);
    // The extra 100 ms carries the look just past the first second, where the bar goes from frame
    // 1 to 2.
    visit.wait(1100);
    EXPECT_EQ(visit.clip("_level1._timerBar").currentFrame(), 2);
}

} // namespace
} // namespace tv::gownglow
