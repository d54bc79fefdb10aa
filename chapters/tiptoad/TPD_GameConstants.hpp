#pragma once

#include <array>
#include <string_view>

namespace tv::tiptoad {

// How long a timed watcher stays in each of its states, in seconds; the first wait is longer by
// `startingDelay`.
struct WatcherTiming {
    double defaultTime;
    double alertTime;
    double lookTime;
    double caughtTime;
    double startingDelay;
};

struct TPD_GameConstants {
    static constexpr int MAX_LEVELS = 3;
    // The store's name. Stores are kept apart by module, so it never meets Quickwoo's own.
    static constexpr std::string_view GAME_ID = "Tiptoad";

    // Level by level: seconds to walk the whole path, lives, seconds on the clock, watchers.
    static constexpr std::array<double, MAX_LEVELS> SPEEDS = {20, 15, 15};
    static constexpr std::array<int, MAX_LEVELS> LIVES = {3, 3, 3};
    static constexpr std::array<int, MAX_LEVELS> GAME_TIMES = {60, 60, 60};
    static constexpr std::array<int, MAX_LEVELS> CHAR_COUNT = {2, 3, 4};

    static constexpr int MOST_WATCHERS = 4;
    static constexpr std::array<std::array<WatcherTiming, MOST_WATCHERS>, MAX_LEVELS> TIMINGS = {{
        {{{4, 1, 3, 1, 0}, {4, 1, 3, 1, 0}}},
        {{{5, 1, 4, 1, 2}, {7, 1, 2, 1, 0}, {8, 1, 2, 1, 2}}},
        {{{3, 1, 3, 1, 0}, {4.5, 1, 3, 1, 2}, {3.5, 1, 3, 1, 3}, {4, 1, 3, 1, 0}}},
    }};

    // Presses left of this walk back.
    static constexpr double STAGE_MIDDLE = 512;
};

namespace sound {
constexpr std::string_view intro = "TPD_IntroSound";
constexpr std::string_view game = "TPD_game_snd";
} // namespace sound

// The cells of the text record that code picks; the clips name the others themselves.
namespace cell {
constexpr int instructions[4][2] = {{8, 7}, {9, -1}, {10, -1}, {11, -1}};
constexpr int winLines = 16;
constexpr int loseLines = 22;
constexpr int exitSigns = 28;
constexpr int firstHit = 32;
constexpr int continueLabel = 6;
} // namespace cell

} // namespace tv::tiptoad
