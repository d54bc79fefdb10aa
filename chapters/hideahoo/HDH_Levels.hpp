#pragma once

#include <array>
#include <string_view>

namespace tv::hideahoo {

constexpr int maxBoxes = 6;

// One level of the shuffle. Ring index i is box `boxNames[i]`.
struct HDH_Level {
    int boxes;
    // Who hides in each box at the start, in ring order.
    std::array<int, maxBoxes> startIds;
    // Swaps beyond the first ten.
    int extraMoves;
    // Frames between the end of one swap and the start of the next.
    int pauseTime;
    // Seconds that the two boxes of a swap take to pass each other.
    double slideSeconds;
    // The direction from box i to box i + 1, in degrees clockwise; the last closes the ring.
    std::array<double, maxBoxes> rotation;
};

constexpr std::array<HDH_Level, 4> levelTable{{
    {3, {7, 1, 3}, 0, 10, 0.6, {0, 120, -120}},
    {4, {1, 9, 7, 4}, 2, 6, 0.5, {-60, 60, 120, -120}},
    {5, {1, 9, 2, 7, 5}, 2, 3, 0.4, {-60, 0, 120, 120, -120}},
    {6, {1, 9, 8, 2, 7, 6}, 4, 1, 0.4, {-60, -60, 60, 120, 120, -120}},
}};

constexpr std::array<std::string_view, maxBoxes> boxNames{"a", "b", "c", "d", "e", "f"};

constexpr int baseMoves = 10;
constexpr int guessSeconds = 24;
constexpr int characters = 9;

// Levels count from 1.
constexpr const HDH_Level& levelAt(int level) {
    return levelTable.at(static_cast<std::size_t>(level - 1));
}

// Whom the player looks for in a level.
constexpr int starOf(int level) {
    return level + 2;
}

constexpr bool isStar(int id) {
    return id > 2 && id < 7;
}

namespace sound {
constexpr std::string_view music = "HDH_BgSnd";
constexpr std::string_view swipe = "HDH_SwipeSnd";
} // namespace sound

} // namespace tv::hideahoo
