/*
 * Checks the level tables and chooseSwap() by geometry and by counting. The rotations are laid out
 * as a ring of unit steps, and each swap must carry its two boxes onto each other's places. Since
 * the draws are two plain box numbers, the tests go through all ordered pairs in all four levels
 * and need no random numbers. A few fixed cases then pin the exact rotations.
 */
#include "chapters/hideahoo/game/HDH_Shuffle.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>

namespace tv::hideahoo {
namespace {

struct Place {
    double x;
    double y;
};

// The ring laid out one step per box along its rotation row.
std::vector<Place> placesOf(const HDH_Level& level) {
    // The first box stands at the origin, and n boxes use n - 1 rotations. The last rotation is
    // left over for the step that closes the ring.
    std::vector<Place> places{{0, 0}};
    for (int i = 0; i + 1 < level.boxes; ++i) {
        const double angle = level.rotation[i] * std::numbers::pi / 180;
        places.push_back({places.back().x + std::cos(angle), places.back().y + std::sin(angle)});
    }
    return places;
}

// Where a box ends up when it slides one step along its own x axis.
Place slidTo(Place from, double rotation) {
    const double angle = rotation * std::numbers::pi / 180;
    return {from.x + std::cos(angle), from.y + std::sin(angle)};
}

TEST(Shuffle, TheRingClosesAndEverySwapLandsEachBoxOnTheOthersPlace) {
    for (int level = 1; level <= 4; ++level) {
        SCOPED_TRACE(level);
        const HDH_Level& table = levelAt(level);
        const std::vector<Place> places = placesOf(table);
        // The unused last rotation has to lead from the last box back to the first, at the origin.
        const Place closed = slidTo(places.back(), table.rotation[table.boxes - 1]);
        EXPECT_NEAR(closed.x, 0, 1e-9);
        EXPECT_NEAR(closed.y, 0, 1e-9);

        // Both orders of a pair are tried, as the order decides which box is first and which
        // rotation it gets.
        for (int num1 = 0; num1 < table.boxes; ++num1) {
            for (int num2 = 0; num2 < table.boxes; ++num2) {
                if (num1 == num2) {
                    continue;
                }
                const HDH_Swap swap = chooseSwap(level, num1, num2);
                // In level 1 the boxes stand at (0, 0), (1, 0) and about (0.5, 0.87). For the draw
                // 2 and 0, box 2 slides at -120 degrees to (0, 0), and box 0 at 60 degrees to box
                // 2's place. A slide is one step long, so only boxes a step apart can pass this.
                const Place first = slidTo(places[swap.first], swap.firstRotation);
                const Place second = slidTo(places[swap.second], swap.secondRotation);
                EXPECT_NEAR(first.x, places[swap.second].x, 1e-9) << num1 << num2;
                EXPECT_NEAR(first.y, places[swap.second].y, 1e-9) << num1 << num2;
                EXPECT_NEAR(second.x, places[swap.first].x, 1e-9) << num1 << num2;
                EXPECT_NEAR(second.y, places[swap.first].y, 1e-9) << num1 << num2;
            }
        }
    }
}

TEST(Shuffle, PairsComeAtTheChancesOfTheirRingDistances) {
    // Out of every ordered draw of two different boxes.
    const std::map<std::pair<int, int>, int> expected[] = {
        {{{0, 1}, 2}, {{1, 2}, 2}, {{0, 2}, 2}},
        {{{0, 1}, 2}, {{1, 2}, 2}, {{2, 3}, 2}, {{0, 3}, 2}, {{0, 2}, 4}},
        {{{0, 1}, 2}, {{1, 2}, 2}, {{2, 3}, 2}, {{3, 4}, 2}, {{0, 4}, 2}, {{0, 3}, 6}, {{1, 3}, 4}},
        {{{0, 1}, 2},
         {{1, 2}, 2},
         {{2, 3}, 2},
         {{3, 4}, 2},
         {{4, 5}, 2},
         {{0, 5}, 2},
         {{0, 4}, 8},
         {{1, 4}, 6},
         {{1, 3}, 4}},
    };
    for (int level = 1; level <= 4; ++level) {
        SCOPED_TRACE(level);
        std::map<std::pair<int, int>, int> counts;
        const int boxes = levelAt(level).boxes;
        for (int num1 = 0; num1 < boxes; ++num1) {
            for (int num2 = 0; num2 < boxes; ++num2) {
                if (num1 != num2) {
                    const HDH_Swap swap = chooseSwap(level, num1, num2);
                    // The lower box goes first in the key, since a swap may name the higher one
                    // first, as 2 and 0 do in level 1.
                    ++counts[{std::min(swap.first, swap.second),
                              std::max(swap.first, swap.second)}];
                }
            }
        }
        // Comparing whole maps also fails on a pair that should not come up at all.
        EXPECT_EQ(counts, expected[level - 1]);
    }
}

TEST(Shuffle, BoxesThatAreNoNeighboursStandForTheFixedPairAtTheirDistance) {
    struct Case {
        // The two numbers drawn, then the boxes that really move and the rotation of each.
        int level, num1, num2, first, second;
        double firstRotation, secondRotation;
    };
    const Case cases[] = {
        {1, 2, 0, 2, 0, -120, 60}, // the ring's closing pair
        {1, 0, 1, 0, 1, 0, -180},  // neighbours, lower box first
        {2, 1, 3, 0, 2, 0, 180},   // a drawn 1 and 3 exchanges 0 and 2
        {3, 4, 1, 1, 3, 60, -120}, // distance 3
        {4, 5, 1, 1, 3, 0, 180},   // distance 4
        {4, 3, 0, 1, 4, 60, -120}, // distance 3
    };
    for (const Case& c : cases) {
        const HDH_Swap swap = chooseSwap(c.level, c.num1, c.num2);
        EXPECT_EQ(swap.first, c.first) << c.level << c.num1 << c.num2;
        EXPECT_EQ(swap.second, c.second) << c.level << c.num1 << c.num2;
        // Compared exactly, so -180 and 180 count as different although both slide a box to the
        // same place.
        EXPECT_EQ(swap.firstRotation, c.firstRotation) << c.level << c.num1 << c.num2;
        EXPECT_EQ(swap.secondRotation, c.secondRotation) << c.level << c.num1 << c.num2;
    }
}

TEST(Shuffle, EachLevelHidesItsOwnStarInItsLastBox) {
    for (int level = 1; level <= 4; ++level) {
        const HDH_Level& table = levelAt(level);
        int stars = 0;
        for (int i = 0; i < table.boxes; ++i) {
            // Counting over the whole row makes sure no other box hides a second star, which the
            // check of the last box alone would miss.
            stars += isStar(table.startIds[i]) ? 1 : 0;
        }
        EXPECT_EQ(stars, 1) << level;
        EXPECT_EQ(table.startIds[table.boxes - 1], starOf(level)) << level;
    }
}

} // namespace
} // namespace tv::hideahoo
