/*
 * Checks what the end of a board stores and sends, after a win and after losses. Each test starts
 * from an empty store, where level 1 alone is open, plays that level, and gives the end panel time
 * before reading the results; leaving the panel early is a case of its own.
 */
#include "tests/chapters/gownglow/Visit.hpp"

#include <gtest/gtest.h>

namespace tv::gownglow {
namespace {

TEST(LevelComplete, AWinStoresTheScoreTheStarsAndThePrizesAndOpensTheNextLevel) {
    Visit visit;
    visit.startLevel(1);
    ASSERT_TRUE(visit.player.playBoard());
    visit.wait(2500);
    EXPECT_EQ(visit.stored("levelCompleted"), "[true,true,false,false,false,false,false]");
    const std::string stars = visit.stored("prevStar1");
    EXPECT_NE(stars, "0");
    EXPECT_EQ(visit.stored("asset11"), "1");
    EXPECT_EQ(visit.stored("asset13"), stars == "3" ? "1" : "0");
    EXPECT_EQ(visit.count("stage CHECKINTERSTITIAL"), 1);
    EXPECT_EQ(visit.count("stage CHAPTER_COMPLETED"), 0);
}

TEST(LevelComplete, LeavingBeforeThePanelHasLandedSendsNoInterstitial) {
    Visit visit;
    visit.startLevel(1);
    ASSERT_TRUE(visit.player.playBoard());
    visit.tap("_replay");
    // Waits longer than the 2500 ms in which the test above gets its request, so a late one would
    // show.
    visit.wait(3000);
    EXPECT_EQ(visit.clip("game_mc").currentLabel(), "level1");
    EXPECT_EQ(visit.count("stage CHECKINTERSTITIAL"), 0);
}

} // namespace
} // namespace tv::gownglow

namespace tv::gownglow {
namespace {

TEST(LevelLost, ThreeLossesWhileTheNextLevelIsLockedOpenIt) {
    Visit visit;
    visit.startLevel(1);
    for (int loss = 1; loss <= 3; ++loss) {
        visit.player.memory = Player::Memory::AtRandom;
        // At 2000 ms of reaction and 260 ms of flip, a minute holds about 26 turns, while random
        // play needs about 50 for five pairs.
        visit.player.reactionMs = 2000;
        ASSERT_FALSE(visit.player.playBoard()) << "loss " << loss;
        visit.wait(1500);
        EXPECT_EQ(visit.sees("_loseScreen._nextLevel"), loss == 3) << "loss " << loss;
        if (loss < 3) {
            visit.tap("_tryAgain");
        }
    }
    EXPECT_EQ(visit.stored("levelCompleted"), "[true,true,false,false,false,false,false]");
    EXPECT_EQ(visit.count("stage CHECKINTERSTITIAL"), 3);
}

} // namespace
} // namespace tv::gownglow
