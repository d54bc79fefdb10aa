#pragma once

#include "runtime/core/Geometry.hpp"

#include <array>
#include <span>
#include <string_view>

namespace tv::globesmack {

// The kinds of heart bubble, which are also the labels of the bubble's and the burst's frames.
namespace kind {
constexpr std::string_view pink = "pink";
constexpr std::string_view red = "red";
constexpr std::string_view purple = "purple";
constexpr std::string_view yellow = "yellow";
constexpr std::string_view black = "black";
} // namespace kind

struct LevelRules {
    int target;                                // Points that win the level.
    int maxBubbles;                            // Spawned bubbles on screen at most.
    double bubbleTime;                         // Seconds between spawn ticks.
    double specialTime;                        // Seconds between power-ups.
    int blackCap;                              // Black bubbles at most in one visit.
    std::span<const std::string_view> pattern; // The power-ups, in the order they come.
};

struct GBS_GameConstants {
    static constexpr int MAX_LEVELS = 5;
    static constexpr std::string_view GAME_ID = "gameId";

    // In logical pixels: a bubble is born this wide and bursts by itself at the largest size.
    static constexpr double BUBBLE_MIN = 50;
    static constexpr double BUBBLE_MAX = 120;
    // Pixels per growth step, and what the purple power adds to that.
    static constexpr double BUBBLE_DEFAULT_GROWTH = 1;
    static constexpr double BUBBLE_SPECIAL_GROWTH = -0.3;
    static constexpr double GROWTH_STEP_MS = 40;
    static constexpr double UPDATE_MS = 30;
    static constexpr int PINK_POINTS = 8;
    static constexpr int START_LIVES = 3;
    // Other bubbles that must come between two black ones.
    static constexpr int BLACK_SPACING = 4;
    static constexpr double BLACK_CHANCE = 0.35;
    static constexpr double POWER_SECONDS = 8;
    static constexpr double BURST_SECONDS = 0.5;
    static constexpr double START_DELAY_MS = 2000;
    static constexpr double END_DELAY_MS = 2000;
    static constexpr double COUPLE_MS = 1500;
    static constexpr double POPUP_FADE_SECONDS = 0.5;
    static constexpr double POPUP_MS = 4000;

    // The spots, in the logical pixels of the rules.
    static constexpr std::array<Point, 18> POSITIONS{{
        {280, 480},
        {240, 440},
        {290, 360},
        {240, 300},
        {350, 250},
        {300, 190},
        {420, 180},
        {500, 180},
        {570, 180},
        {750, 200},
        {650, 200},
        {760, 270},
        {700, 320},
        {705, 390},
        {805, 360},
        {775, 400},
        {705, 440},
        {805, 480},
    }};

    static const LevelRules& level(int index);
};

namespace sound {
constexpr std::string_view intro = "GBS_IntroSound";
constexpr std::string_view win = "GBS_WinSound";
constexpr std::string_view lose = "GBS_LoseSound";
constexpr std::string_view levelPrefix = "GBS_Level";
// The burst of each kind, and the start of each power.
constexpr std::string_view pinkPop = "GBS_PinkPop";
constexpr std::string_view blackPop = "GBS_BlackPop";
constexpr std::string_view yellowPop = "GBS_YellowPop";
constexpr std::string_view redPop = "GBS_RedPop";
constexpr std::string_view purplePop = "GBS_PurplePop";
constexpr std::string_view expired = "GBS_ExpiredPop";
} // namespace sound

} // namespace tv::globesmack
