#pragma once

#include <array>

namespace tv::taxiroo {

// One ride. The driver turns round `driverLooks` times over the ride; vehicles drive alongside
// `passes` times, the first once the seconds left fall to `firstPassPercent` of the ride.
struct Level {
    int seconds;
    int driverLooks;
    int passes;
    int firstPassPercent;
    // Added to the kiss meter's width: the more, the fewer seconds of kissing a ride takes.
    int difficulty;
};

constexpr std::array<Level, 4> levels{{
    {90, 6, 1, 50, 900},
    {90, 6, 2, 80, 1100},
    {120, 9, 2, 70, 900},
    {170, 7, 3, 70, 900},
}};

constexpr int levelCount = static_cast<int>(levels.size());

constexpr const Level& levelAt(int level) {
    return levels.at(static_cast<std::size_t>(level - 1));
}

// Milliseconds between two of the driver's looks.
constexpr double driverPeriod(const Level& level) {
    return level.seconds * 1000.0 / level.driverLooks;
}

// The seconds left at which the first vehicle comes; each pass lowers it by `passGap`.
constexpr double firstPassAt(const Level& level) {
    return level.seconds * level.firstPassPercent / 100.0;
}

constexpr double passGap = 25;
constexpr double passMs = 15000;
constexpr double vehicleLookDelayMs = 4000;
// The kiss meter's bar is full above this scale.
constexpr double fullBar = 0.35;
constexpr int lives = 3;

} // namespace tv::taxiroo
