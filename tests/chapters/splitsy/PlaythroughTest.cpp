#include "tests/chapters/splitsy/Player.hpp"
#include "tests/chapters/splitsy/Visit.hpp"

#include <gtest/gtest.h>

namespace tv::splitsy {
namespace {

// The parameter is the seed of a fresh game.
class EachSeed : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(EachSeed, APlayerWhoWatchesTheGirlfriendsWinsAllThreeParks) {
    Visit visit(1, {.seed = GetParam()});
    Player player(visit);
    for (int level = 1; level <= 3; ++level) {
        if (level == 1) {
            visit.startLevel(1);
        } else {
            visit.wait(1000);
            visit.tap("next_btn");
        }
        ASSERT_TRUE(player.playLevel()) << level;
    }
    EXPECT_EQ(visit.count("stage CHAPTER_COMPLETED"), 1);
    EXPECT_TRUE(visit.saw("achievement ACH_12"));
}

INSTANTIATE_TEST_SUITE_P(Playthrough, EachSeed, ::testing::Values(1, 2, 3));

// The player starts late and sends the dog only when the old man is all but full, so his meter
// fills during the wait after the last couple has left; the level is won all the same.
TEST(Playthrough, TheOldMansMeterFillingInTheFirstParksWonWaitLeavesItWon) {
    Visit visit;
    visit.startLevel(1);
    Player player(visit, 0);
    player.sendDogAt = 98;
    player.dogDoneAt = 97;
    player.holdsFrom = 90;
    EXPECT_TRUE(player.playLevel());
    EXPECT_EQ(player.topLust, 99);
    visit.wait(2000);
    EXPECT_TRUE(visit.sees("levelWin"));
}

TEST(Playthrough, APlayerWhoHoldsRegardlessIsCaughtAndOneWhoIdlesLosesToTheOldMan) {
    for (int level = 1; level <= 3; ++level) {
        Visit visit(3);
        visit.startLevel(level);
        Player holder(visit);
        holder.holdsRegardless = true;
        EXPECT_FALSE(holder.playLevel()) << "level " << level;
        // Caught three times, long before the old man's meter could fill.
        EXPECT_LT(holder.ticksPlayed, 1000) << "level " << level;
    }
    Visit visit;
    visit.startLevel(1);
    Player idler(visit);
    idler.idle = true;
    EXPECT_FALSE(idler.playLevel());
    EXPECT_GT(idler.ticksPlayed, 1415); // The old man ends it, after the tutorial.
}

} // namespace
} // namespace tv::splitsy
