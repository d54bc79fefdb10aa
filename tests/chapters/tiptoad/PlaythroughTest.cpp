/*
 * Plays whole rooms with the delayed-reaction player and checks the results on screen, in the
 * store and among the events. One test goes through the three rooms in a single visit and back to
 * the grid. The others start a room in a fresh visit and vary the reaction time or the style, to
 * show that a room can be won by care and is lost without it.
 */
#include "tests/chapters/tiptoad/Visit.hpp"

#include <gtest/gtest.h>

namespace tv::tiptoad {
namespace {

const Value firstUnlocks = Value::list({1, 0, 0});

TEST(Playthrough, LeadsFromTheGridThroughThreeRoomsToTheChaptersEnd) {
    Visit visit;
    EXPECT_EQ(visit.stored(), Value::record({{"previouslyViewed", true},
                                             {"levelCompleted", Value::list({0, 0, 0})},
                                             {"levelUnlocked", firstUnlocks}}));
    visit.startLevel(0);
    for (int level = 0; level < 3; ++level) {
        ASSERT_TRUE(visit.player.playLevel(level)) << "level " << level;
        // Only the first two wins unlock a room and offer next_btn; the third ends the chapter.
        if (level < 2) {
            EXPECT_EQ(visit.stored()["levelUnlocked"][level + 1], Value(1));
            EXPECT_FALSE(visit.saw("stage CHAPTER_COMPLETED"));
            visit.tapSettled("next_btn");
        }
    }
    EXPECT_EQ(visit.count("stage CHAPTER_COMPLETED"), 1);
    for (const char* achievement : {"ACH_33", "ACH_34", "ACH_35"}) {
        EXPECT_TRUE(visit.saw(std::string("achievement ") + achievement)) << achievement;
    }
    EXPECT_FALSE(visit.sees("next_btn"));
    // The last win leaves its own entry at 0. It shows in the chapter's completion and in the
    // heart on the tile instead.
    EXPECT_EQ(visit.stored()["levelCompleted"], Value::list({1, 1, 0}));
    EXPECT_EQ(visit.stored()["levelUnlocked"], Value::list({1, 1, 1}));
    visit.leaveChapter();
    const std::string tile = visit.turnToTile(Visit::gridPosition);
    EXPECT_TRUE(visit.sees(tile + ".heart_mc"));
}

struct Try {
    int level;
    double reactionMs;
};

// A level of each seed starts at another moment of the watchers' rounds.
int winsOfTen(const Try& attempt) {
    int wins = 0;
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        Visit visit(3, {.seed = seed});
        visit.startLevel(attempt.level);
        // Spreads the starts over one second: seed 1 waits 379 ms, seed 2 758 ms, seed 3 137 ms,
        // and no two of the ten wait equally long.
        visit.wait(static_cast<double>((seed * 379) % 1000));
        visit.player.reactionMs = attempt.reactionMs;
        wins += visit.player.playLevel(attempt.level) ? 1 : 0;
    }
    return wins;
}

class EachLevel : public testing::TestWithParam<int> {};

TEST_P(EachLevel, IsWonOnMostSeedsByAPlayerWhoReactsLate) {
    EXPECT_GE(winsOfTen({GetParam(), 300}), 8);
}

TEST_P(EachLevel, IsLostByAPlayerWhoWalksOnRegardlessOrDoesNothing) {
    for (const Player::Style style : {Player::Style::Reckless, Player::Style::Idle}) {
        Visit visit(3);
        visit.startLevel(GetParam());
        visit.forgetEvents();
        visit.player.style = style;
        // Taken once the run is already going, which is why the idle player's loss may fall up to
        // a second short of the full clock.
        const double start = now();
        EXPECT_FALSE(visit.player.playLevel(GetParam()));
        // Three catches end the run long before the clock does.
        const double clockMs = 60000;
        if (style == Player::Style::Reckless) {
            EXPECT_LT(now() - start, clockMs - 10000);
        } else {
            EXPECT_GE(now() - start, clockMs - 1000);
        }
        EXPECT_TRUE(visit.sees("btn_tryAgain"));
        // The analytics count rooms from 1, so parameter 0 must log "Lose 1".
        EXPECT_TRUE(visit.saw("analytics TPD - Lose " + std::to_string(GetParam() + 1) + "|Tap|"));
    }
}

INSTANTIATE_TEST_SUITE_P(Playthrough, EachLevel, testing::Range(0, 3));

TEST(Playthrough, TheLastRoomDefeatsAPlayerWhoReactsSlowly) {
    // The same ten seeds as for the quick player, so the reaction time alone makes the difference.
    EXPECT_LE(winsOfTen({2, 700}), 4);
}

} // namespace
} // namespace tv::tiptoad
