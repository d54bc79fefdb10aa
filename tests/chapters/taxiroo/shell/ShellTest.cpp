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
    EXPECT_EQ(visit.clip("level_2").currentFrame(), 2);
    visit.tap("level_2");
    EXPECT_TRUE(visit.sees("customLevelSelect"));
    EXPECT_EQ(visit.takeRequests(), (Lines{"KVB - Start game", "SHOWTOPBANNER", "HIDEYOYO"}));

    visit.tap("level_1");
    EXPECT_EQ(visit.takeRequests(), (Lines{"Start Screen", "KVB - Start Screen",
                                           "KVB - Start Level 1", "SHOWTOPMINIBANNER"}));
    visit.leaveChapter();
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

} // namespace
} // namespace tv::taxiroo
