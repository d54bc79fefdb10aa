#pragma once

#include <array>
#include <string_view>

namespace tv::splitsy {

constexpr int levelCount = 3;

// The root's label of each level, from 1; the first level has two.
constexpr std::array<std::string_view, levelCount + 1> lvl{"", "lblgame", "lvl2", "lvl3"};

// Couples to part, by the index that each level passes: 1, 3 and 4. Index 2 is spare.
constexpr std::array<int, 5> noOfBoys{0, 2, 2, 2, 3};

struct LevelRules {
    int quotaIndex;
    std::string_view music;
    // What the clock counts down from, and the ticks that it lasts.
    int seconds;
    int tickLimit;
    // The old man's lust, gained each tick.
    double lustFillRate;
    // Benches 1 to 3 that a couple takes at the start.
    std::array<bool, 3> benchTaken;
    // Couples that the level lets in: a departed one comes back while fewer have sat down.
    int assignCount;
};

constexpr std::array<LevelRules, levelCount> levelRules{{
    {1, "Level1_SPX", 120, 2 * 60 * 25, 0.0007, {false, true, true}, 2},
    {3, "Level2_SPX", 120, 2 * 60 * 25, 0.0005, {true, true, false}, 2},
    {4, "Level3_SPX", 150, 150 * 25, 0.0005, {true, true, true}, 3},
}};

constexpr const LevelRules& rulesOf(int level) {
    return levelRules.at(level - 1);
}

} // namespace tv::splitsy
