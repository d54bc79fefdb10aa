/*
 * Plays through the chapter with Player, which only taps and drags, and checks what the visit
 * shows and records. One test goes from level to level in a single visit; the others take a level
 * number and open it directly with all seven unlocked.
 */
#include "tests/chapters/arrowbee/Player.hpp"

#include <gtest/gtest.h>

namespace tv::arrowbee {
namespace {

TEST(Playthrough, DragsAloneLeadFromTheGridToTheCompletedChapter) {
    Visit visit;
    Player player(visit, 1);
    visit.startLevel(1);
    for (int level = 1; level <= 7; ++level) {
        EXPECT_FALSE(visit.saw("stage CHAPTER_COMPLETED"));
        ASSERT_TRUE(player.playLevel()) << "level " << level;
        visit.wait(500);
        ASSERT_EQ(visit.sees("btn_nextLevel"), level < 7);
        visit.tap(level < 7 ? "btn_nextLevel" : "btn_playAgain");
    }
    EXPECT_EQ(visit.count("stage CHAPTER_COMPLETED"), 1);
    EXPECT_EQ(visit.count("achievement ACH_28"), 1);

    // The last tap was on btn_playAgain, so this is level 7 once more, and a second win counts as
    // a second completion.
    ASSERT_TRUE(player.playLevel());
    EXPECT_EQ(visit.count("stage CHAPTER_COMPLETED"), 2);
    visit.leaveChapter();
}

struct EachLevel : testing::TestWithParam<int> {};

TEST_P(EachLevel, IsWonOnNearlyEverySeed) {
    Visit visit(7);
    int wins = 0;
    for (unsigned seed = 1; seed <= 10; ++seed) {
        visit.startLevel(GetParam());
        // The visit is shared by the ten rounds, but a new Player starts its random errors from
        // the round's seed.
        wins += Player(visit, seed).playLevel();
    }
    RecordProperty("wins", wins);
    EXPECT_GE(wins, 8);
}

TEST_P(EachLevel, IsLostOnItsLastArrow) {
    // Indexed by level minus one: level 1 has 3 arrows. The range below excludes its end, so it
    // yields 1 to 7.
    constexpr int arrows[] = {3, 5, 8, 7, 7, 8, 8};
    Visit visit(7);
    visit.startLevel(GetParam());
    EXPECT_EQ(visit.wasteArrows(), arrows[GetParam() - 1]);
    EXPECT_TRUE(visit.saw("analytics AWB - Lose Level" + std::to_string(GetParam()) + "|Tap|"));
    EXPECT_TRUE(visit.sees("btn_tryAgain"));
    EXPECT_FALSE(visit.sees("btn_nextLevel"));
}

INSTANTIATE_TEST_SUITE_P(Playthrough, EachLevel, testing::Range(1, 8));

} // namespace
} // namespace tv::arrowbee
