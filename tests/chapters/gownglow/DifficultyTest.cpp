#include "tests/chapters/gownglow/Visit.hpp"

#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>

namespace tv::gownglow {
namespace {

// Ten seeds of one board, played by the same kind of player.
struct Tally {
    int won = 0;
    int threeStars = 0;
    long long score = 0; // Added up over the wins.
    int seconds = 0;     // Likewise, as the timer bar showed them at the clear.

    int secondsAWin() const { return won > 0 ? seconds / won : 0; }
};

Tally playTen(int level, Player::Memory memory, double reactionMs) {
    Tally tally;
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        Visit visit(true, {.seed = seed});
        visit.startLevel(level);
        visit.player.memory = memory;
        visit.player.reactionMs = reactionMs;
        if (visit.player.playBoard()) {
            ++tally.won;
            visit.wait(1500);
            tally.threeStars += visit.stored("prevStar" + std::to_string(level)) == "3" ? 1 : 0;
            tally.score += std::stoll(visit.textOf("scoreText"));
            tally.seconds += (visit.player.timerFrame() - 1) * 60 / 99;
        }
    }
    const int wins = std::max(tally.won, 1);
    std::printf("level %d, %s, %.0f ms late: won %d of 10, three stars %d, %lld points and %d s "
                "a win\n",
                level, memory == Player::Memory::Remembers ? "remembering" : "at random",
                reactionMs, tally.won, tally.threeStars, tally.score / wins, tally.secondsAWin());
    return tally;
}

class Difficulty : public testing::TestWithParam<int> {};

// A player who remembers what she has seen clears every board in well under its minute, and the
// boards take longer from one size to the next. Turning cards at random takes about pairs squared
// tries, so it clears the ten cards of the first board within the minute, some of the fourteen,
// and never the eighteen of the last three.
TEST_P(Difficulty, AMemoryClearsEveryBoardAndRandomTurnsClearNoneOfTheLargest) {
    const int level = GetParam();
    const Tally remembering = playTen(level, Player::Memory::Remembers, 300);
    const Tally slow = playTen(level, Player::Memory::Remembers, 700);
    const Tally random = playTen(level, Player::Memory::AtRandom, 300);
    EXPECT_GE(remembering.won, 8);
    EXPECT_GE(remembering.threeStars, 8);
    EXPECT_LE(slow.won, remembering.won);
    const int largestBoards = 4;
    if (level >= largestBoards) {
        EXPECT_EQ(random.won, 0);
    } else {
        EXPECT_GT(random.secondsAWin(), 2 * remembering.secondsAWin());
    }
}

INSTANTIATE_TEST_SUITE_P(Boards, Difficulty, testing::Range(1, 7));

} // namespace
} // namespace tv::gownglow
