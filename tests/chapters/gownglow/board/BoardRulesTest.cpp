/*
 * Tests the board's rules as plain functions, without opening the game: scoring, layouts, the deal
 * and the timer bar. Chance comes in through a Dice, which the tests fill with a seeded engine so
 * that each run draws the same numbers.
 */
#include "chapters/gownglow/board/BoardRules.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>

namespace tv::gownglow {
namespace {

Dice testDice() {
    // The engine is shared by pointer, so copies of the Dice go on with one sequence instead of
    // each starting it again.
    auto engine = std::make_shared<std::mt19937>(7);
    return
        [engine](int low, int high) { return std::uniform_int_distribution(low, high)(*engine); };
}

TEST(BoardScore, ScoresTheWorkedExampleOfLevelOne) {
    double score = 0;
    BoardScore keeper(score);
    for (int pair = 0; pair < 3; ++pair) {
        keeper.pairFound();
    }
    EXPECT_EQ(keeper.comboNumber(), 3);
    keeper.comboEnded();
    // Three pairs at 500 and a chain bonus of 3 * 3 * 10: 1500 + 90.
    EXPECT_EQ(score, 1590);
    EXPECT_EQ(keeper.trackCombos(), 0);
    keeper.pairFound();
    keeper.pairFound();
    keeper.cleared(60 - 25);
    // cleared() also closes the open chain of two: 1590 + 2 * 500 + 2 * 2 * 10 + 35 seconds * 10 =
    // 2980.
    EXPECT_EQ(score, 2980);
    EXPECT_EQ(keeper.timeBonus(), 350);
}

TEST(BoardScore, TheComboLevelStopsAtFourWhileTheChainGoesOn) {
    double score = 0;
    BoardScore keeper(score);
    for (int pair = 0; pair < 6; ++pair) {
        keeper.pairFound();
    }
    EXPECT_EQ(keeper.comboNumber(), 4);
    keeper.cleared(0);
    // The bonus takes the full chain of 6, not the level that stopped at 4.
    EXPECT_EQ(score, 6 * 500 + 6 * 6 * 10);
}

TEST(BoardRules, LayoutsStayInTheirGroupAndChangeFromTheLastWhereTheyCan) {
    for (int level = 1; level <= 6; ++level) {
        const BoardLevel& board = boardLevel(level);
        const Dice dice = testDice();
        int last = 0;
        int repeats = 0;
        for (int round = 0; round < 200; ++round) {
            const int layout = chooseLayout(board, last, dice);
            ASSERT_GE(layout, board.firstLayoutFrame());
            ASSERT_LT(layout, board.firstLayoutFrame() + board.layouts);
            repeats += layout == last ? 1 : 0;
            last = layout;
        }
        // Only a second draw equal to the first repeats: 1 in layouts squared.
        EXPECT_LT(repeats, 200 / board.layouts) << "level " << level;
    }
}

TEST(BoardRules, DealsEachFaceTwice) {
    for (int level = 1; level <= 6; ++level) {
        std::vector<int> faces = deal(boardLevel(level), testDice());
        ASSERT_EQ(faces.size(), static_cast<std::size_t>(boardLevel(level).cards));
        std::ranges::sort(faces);
        for (std::size_t i = 0; i < faces.size(); ++i) {
            // Sorted, the deal has to read 0, 0, 1, 1, 2, 2 and so on, so the face at i is i / 2.
            EXPECT_EQ(faces[i], static_cast<int>(i / 2));
        }
    }
}

TEST(BoardRules, TheTimerBarGoesByHundredthsOfTheMinuteAndStopsAtItsEnd) {
    EXPECT_EQ(timerBarFrame(1), 2);
    // 30 seconds are 49.5 of 99 steps; rounded down and counted from 1, that is frame 50.
    EXPECT_EQ(timerBarFrame(30), 50);
    EXPECT_EQ(timerBarFrame(60), 100);
    EXPECT_EQ(timerBarFrame(61), 100);
    EXPECT_EQ(timerBarFrame(0), 1);
}

} // namespace
} // namespace tv::gownglow
