/*
 * Holds the rules of the five levels in one table and hands them out by index. From level to level
 * the target, the bubble limit and the black cap rise while both spawn intervals shrink, and each
 * power-up pattern is one entry longer than the one before.
 */
#include "chapters/globesmack/GBS_GameConstants.hpp"

#include <algorithm>

namespace tv::globesmack {
namespace {

using namespace kind;

// The rules keep only spans of these arrays, so the arrays must live as long as the table.
constexpr std::array<std::string_view, 2> pattern1{yellow, yellow};
constexpr std::array<std::string_view, 3> pattern2{yellow, red, yellow};
constexpr std::array<std::string_view, 4> pattern3{red, yellow, purple, yellow};
constexpr std::array<std::string_view, 5> pattern4{red, purple, yellow, yellow, red};
constexpr std::array<std::string_view, 6> pattern5{purple, yellow, red, yellow, red, purple};

// Level 5 has black bubbles too, up to ten of them.
const std::array<LevelRules, GBS_GameConstants::MAX_LEVELS> levels{{
    {.target = 150,
     .maxBubbles = 4,
     .bubbleTime = 1.3,
     .specialTime = 20,
     .blackCap = 2,
     .pattern = pattern1},
    {.target = 200,
     .maxBubbles = 6,
     .bubbleTime = 0.9,
     .specialTime = 18,
     .blackCap = 4,
     .pattern = pattern2},
    {.target = 250,
     .maxBubbles = 7,
     .bubbleTime = 0.8,
     .specialTime = 16,
     .blackCap = 6,
     .pattern = pattern3},
    {.target = 350,
     .maxBubbles = 8,
     .bubbleTime = 0.7,
     .specialTime = 14,
     .blackCap = 8,
     .pattern = pattern4},
    {.target = 450,
     .maxBubbles = 9,
     .bubbleTime = 0.6,
     .specialTime = 12,
     .blackCap = 10,
     .pattern = pattern5},
}};

} // namespace

// An index outside the table gets the nearest level: -1 gives the first, 7 the fifth.
const LevelRules& GBS_GameConstants::level(int index) {
    return levels.at(static_cast<std::size_t>(std::clamp(index, 0, MAX_LEVELS - 1)));
}

} // namespace tv::globesmack
