/*
 * Checks what surrounds the dates: the tables stored on the first start, the locked and open tiles
 * of the level select, and the stars a tile shows after a date. Stored values are read as JSON,
 * the tiles from their clips.
 */
#include "runtime/timeline/MovieClip.hpp"
#include "tests/chapters/suppersway/Visit.hpp"

#include <gtest/gtest.h>

namespace tv::suppersway {
namespace {

TEST(Shell, TheFirstStartStoresTheTablesAndOnlyTheFirstSuitorTakesATap) {
    Visit visit;
    EXPECT_EQ(visit.stored("previouslyViewed"), "true");
    EXPECT_EQ(visit.stored("levelScore"), "[0,0,0,0,0,0]");
    EXPECT_EQ(visit.stored("bestScore"), "[1000,4920,4870,5100,6510,6000]");
    EXPECT_EQ(visit.stored("levelCompleted"), "[true,false,false,false,false,false]");
    EXPECT_EQ(visit.stored("star"), "[0,0,0,0,0,0]");
    visit.tap("play_btn");
    visit.wait(1000);
    for (int level = 2; level <= 6; ++level) {
        const MovieClip& tile = visit.clip("level_" + std::to_string(level));
        // A locked tile is both dimmed and on its second frame.
        EXPECT_EQ(tile.currentFrame(), 2);
        EXPECT_DOUBLE_EQ(tile.alpha, 0.6);
    }
    // A tap on a locked tile must neither open the profile nor log a view.
    visit.tap("level_3");
    visit.wait(400);
    EXPECT_FALSE(visit.sees("inviteMc"));
    EXPECT_EQ(visit.count("usage Chapter 2 View Date Boy 3"), 0);
    // Back from a profile builds the level select afresh, and only one.
    visit.tap("level_1");
    visit.wait(400);
    visit.tap("BackBtn");
    visit.wait(400);
    EXPECT_EQ(visit.count("usage Chapter 2 View Date Boy 1"), 1);
    visit.tap("level_1");
    visit.wait(400);
    EXPECT_EQ(visit.count("usage Chapter 2 View Date Boy 1"), 2);
}

TEST(Shell, AStoredStarCountSetsItsTilesStars) {
    Visit visit(4);
    visit.tap("play_btn");
    visit.wait(1000);
    EXPECT_EQ(visit.clip("level_3.starClip").currentFrame(), 1);
    visit.player.reactionMs = 300;
    visit.tap("level_3");
    visit.wait(400);
    ASSERT_TRUE(visit.player.playDate());
    visit.tap("levelSelectBtn");
    visit.wait(1000);
    // A win needs a sum of 180, an average of 60, so it brings at least two stars, which start at
    // frame 5.
    EXPECT_GE(visit.clip("level_3.starClip").currentFrame(), 5);
    EXPECT_EQ(visit.clip("level_4.starClip").currentFrame(), 1);
}

} // namespace
} // namespace tv::suppersway
