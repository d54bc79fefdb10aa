/*
 * Checks what surrounds the rides: the level select, the stored progress, the result screens and
 * the requests sent to the hub. The requests are compared as ordered lists, and takeRequests hands
 * over those since the last call, so each comparison covers just the taps in between. Rides are
 * lost or won by the player where a result screen is needed.
 */
#include "tests/chapters/taxiroo/Visit.hpp"

#include <gtest/gtest.h>

namespace tv::taxiroo {
namespace {

TEST(Shell, AFirstVisitOffersRideOneAtThirtyFramesASecondAndLogsItsStart) {
    Visit visit;
    EXPECT_EQ(visit.stored("levelCompleted"), "[true,false,false,false]");
    EXPECT_EQ(visit.stored("bestScore"), "[4000,4000,4000,4000]");
    EXPECT_EQ(visit.stored("levelScore"), "[0,0,0,0]");
    EXPECT_EQ(mainStage().frameRate(), 30);
    EXPECT_EQ(visit.textOf("play_btn"), "PLAY");
    visit.tap("play_btn");
    visit.wait(600);
    EXPECT_EQ(visit.clip("level_1").currentFrame(), 1);
    // Frame 2 marks a locked level; the tap below leaves the level select on show.
    EXPECT_EQ(visit.clip("level_2").currentFrame(), 2);
    visit.tap("level_2");
    EXPECT_TRUE(visit.sees("customLevelSelect"));
    EXPECT_EQ(visit.takeRequests(), (Lines{"KVB - Start game", "SHOWTOPBANNER", "HIDEYOYO"}));

    visit.tap("level_1");
    EXPECT_EQ(visit.takeRequests(), (Lines{"Start Screen", "KVB - Start Screen",
                                           "KVB - Start Level 1", "SHOWTOPMINIBANNER"}));
    visit.leaveChapter();
    // The chapter runs at its own frame rate and must give the default back on leaving.
    EXPECT_EQ(mainStage().frameRate(), defaultFrameRate);
}

// The meter's width sets how long a ride takes to win.
TEST(Shell, TheKissMeterIsAsWideAsTheRidesWereTunedFor) {
    Visit visit;
    visit.startLevel(1);
    const double width = visit.object("kissbar_mc").width();
    EXPECT_GE(width, 100);
    EXPECT_LE(width, 120);
}

TEST(Shell, TheThirdLostRideOpensTheNextOneOnItsLoseScreen) {
    Visit visit;
    visit.startLevel(1);
    visit.player.kissing = Player::Kissing::Never;
    // The losses add up within one visit. The first two leave the store as it was, and the third
    // unlocks level 2 without a win.
    for (int loss = 1; loss <= 3; ++loss) {
        ASSERT_FALSE(visit.player.finishLevel());
        visit.wait(400);
        EXPECT_EQ(visit.textOf("levelLoseText.txt1"), "Out of time!");
        const DisplayObject& next = visit.object("NextLevel_btn");
        if (loss < 3) {
            EXPECT_EQ(next.alpha, 0.5);
            EXPECT_EQ(visit.stored("levelCompleted"), "[true,false,false,false]");
            // At half alpha the button does nothing, so the lose screen must still be there after
            // the tap.
            visit.tap(visit.pointOf("NextLevel_btn.txt"));
            EXPECT_TRUE(visit.sees("TryAgain_btn"));
            // Drops what the lost ride sent, so that the list below holds the restart alone.
            visit.forgetEvents();
            visit.tap("TryAgain_btn");
            EXPECT_EQ(visit.takeRequests(),
                      (Lines{"KVB - Play Again|Properties|Level 1", "HIDEYOYO",
                             "KVB - Start Level 1", "SHOWTOPMINIBANNER"}));
        }
    }
    EXPECT_EQ(visit.object("NextLevel_btn").alpha, 1);
    EXPECT_EQ(visit.stored("levelCompleted"), "[true,true,false,false]");
    visit.tap("NextLevel_btn");
    EXPECT_EQ(visit.textOf("time_txt"), "90");
    EXPECT_FALSE(visit.sees("nextBtn1")); // Only the first ride teaches.
}

TEST(Shell, EveryWinOfTheLastRideCompletesTheChapter) {
    Visit visit(4);
    visit.startLevel(4);
    for (int win = 1; win <= 2; ++win) {
        ASSERT_TRUE(visit.player.finishLevel());
        visit.wait(400);
        if (win == 1) {
            EXPECT_TRUE(visit.saw("achievement ACH_11")); // The hub tells of it once.
        }
        const Lines ending = visit.takeRequests();
        // With fewer than seven entries, end() - 7 below would point before the beginning.
        // Whatever precedes the last seven is not compared.
        ASSERT_GE(ending.size(), 7U);
        EXPECT_EQ(Lines(ending.end() - 7, ending.end()),
                  (Lines{"End Screen", "KVB - End Screen", "CHAPTER_COMPLETED", "SHOWTOPBANNER",
                         "KVB - Win Level 4", "SHOWYOYO", "CHECKINTERSTITIAL"}));
        EXPECT_EQ(visit.textOf("txt1"), "Happily ever after!");
        // Starts the same ride again, so the second round needs no startLevel.
        visit.tap("finalPlayAgain");
    }
}

} // namespace
} // namespace tv::taxiroo
