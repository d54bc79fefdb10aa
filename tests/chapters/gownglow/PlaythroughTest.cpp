/*
 * Plays the whole chapter once from an empty store: six boards, the dress-up, then back to the
 * grid. The levels are reached in order through the win panel's next button, so each step relies
 * on the one before, and the request counts add up over the run. The checks on stars and prizes
 * need a player who remembers, which is the Player's default.
 */
#include "tests/chapters/gownglow/Visit.hpp"

#include <gtest/gtest.h>

namespace tv::gownglow {
namespace {

TEST(Playthrough, FromAFreshStoreThroughTheSixBoardsAndTheDressUpToTheHeartOnTheGrid) {
    Visit visit;
    visit.startLevel(1);
    int losses = 0;
    for (int level = 1; level <= 6; ++level) {
        SCOPED_TRACE(level);
        const std::string number = std::to_string(level);
        EXPECT_EQ(visit.clip("game_mc").currentLabel(), "level" + number);
        while (!visit.player.playBoard()) {
            // The count of losses is kept across levels, so two are allowed over the whole run and
            // the third fails it.
            ASSERT_LT(++losses, 3) << "a player who remembers lost too often";
            ASSERT_TRUE(visit.waitFor([&] { return visit.sees("_tryAgain"); }, 5000));
            visit.tap("_tryAgain");
        }
        EXPECT_TRUE(visit.saw("analytics GWZ - Win Level " + number + "|Tap|"));
        // The panel's animation ends before she goes on.
        ASSERT_TRUE(visit.waitFor(
            [&] { return visit.count("stage CHECKINTERSTITIAL") == level + losses; }, 5000));
        EXPECT_EQ(visit.count("stage CHAPTER_COMPLETED"), level == 6 ? 1 : 0);
        visit.wait(300);
        visit.tap("_nextLevel");
        visit.wait(300);
    }

    EXPECT_EQ(visit.clip("game_mc").currentLabel(), "level7");
    ASSERT_TRUE(visit.player.dressUp());
    EXPECT_EQ(visit.count("stage CHAPTER_COMPLETED"), 2);
    EXPECT_EQ(visit.count("analytics GWZ - Finish Level 7|Tap|"), 2);
    EXPECT_EQ(visit.take("achievement"), (Lines{"ACH_29", "ACH_30"}));
    EXPECT_EQ(visit.count("unknownSound"), 0);
    // A player who remembers earns every star, and with them every prize.
    EXPECT_EQ(visit.stored("levelCompleted"), "[true,true,true,true,true,true,true]");
    for (int board = 1; board <= 6; ++board) {
        EXPECT_EQ(visit.stored("prevStar" + std::to_string(board)), "3") << board;
        EXPECT_EQ(visit.stored("asset" + std::to_string(board) + "3"), "1") << board;
    }
    // dressUp() takes the last open prize, here slot 3, which the layer shows as frame 4.
    EXPECT_EQ(visit.clip("final_screen._boys").currentFrame(), 4);

    visit.wait(1000);
    visit.tap("final_screen");
    visit.wait(600);
    EXPECT_EQ(visit.textOf("star_txt"), "18/18");
    visit.leaveChapter();
    EXPECT_TRUE(visit.sees("heart_mc"));
}

} // namespace
} // namespace tv::gownglow
