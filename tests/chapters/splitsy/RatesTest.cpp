#include "tests/chapters/splitsy/Player.hpp"
#include "tests/chapters/splitsy/Visit.hpp"

#include <gtest/gtest.h>

namespace tv::splitsy {
namespace {

int winsOf(int level, double lagMs) {
    int wins = 0;
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        Visit visit(3, {.seed = seed});
        visit.startLevel(level);
        Player player(visit, lagMs);
        wins += player.playLevel() ? 1 : 0;
    }
    return wins;
}

// A player who reacts 300 ms late wins each park nearly always.
TEST(Rates, APlayerThreeTenthsOfASecondLateWinsEachPark) {
    for (int level = 1; level <= 3; ++level) {
        EXPECT_GE(winsOf(level, 300), 8) << "level " << level;
    }
}

} // namespace
} // namespace tv::splitsy
