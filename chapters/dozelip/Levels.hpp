#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace tv::dozelip {

// The passer-by's way across the game clip, as values of its x.
struct Walk {
    int start;
    int step;     // Each tick.
    int zoneFrom; // It catches strictly between these two.
    int zoneTo;
    int exit; // It has left once it is beyond this.
};

struct Level {
    int number;
    int seconds;
    int kissBarMax;
    // The passion bar's frames after its empty one. A kissing tick moves it by 200 / kissBarMax of
    // a frame and the level is won on its last frame, so this, not kissBarMax, sets how long a
    // level asks the couple to kiss: kissBarMax x kissBarSteps / 200 ticks.
    int kissBarSteps;
    // What each onlooker shouts on a catch, and so how many of them there are.
    std::span<const std::string_view> shouts;
    Walk walk;
    std::string_view passerByShout;

    int totalEnemies() const { return static_cast<int>(shouts.size()); }
    std::string frameLabel() const { return "lbllevel" + std::to_string(number); }
    std::string music() const { return "level" + std::to_string(number) + "Loop_DZL"; }
    std::string bonusMusic() const { return "level" + std::to_string(number) + "Bonus_DZL"; }
    // "DZL - Win Level 2" for "Win".
    std::string analyticsName(const std::string& what) const {
        return "DZL - " + what + " Level " + std::to_string(number);
    }
};

namespace shout {
constexpr std::string_view hey = "heySfx_DZL";
constexpr std::string_view omg = "omgSfx_DZL";
constexpr std::string_view scream = "screamSfx_DZL";
constexpr std::string_view oldHa = "oldHaSfx_DZL";
constexpr std::string_view man = "manShout1Sfx_DZL";
constexpr std::string_view huh = "huhSfx_DZL";

inline constexpr std::array house{hey, omg};
inline constexpr std::array dorm{scream, oldHa, scream, scream};
inline constexpr std::array hospital{oldHa, hey, hey, hey, hey};
inline constexpr std::array hotel{hey, hey, hey, hey, scream, scream, hey, hey};
} // namespace shout

constexpr Walk rightward{.start = -500, .step = 12, .zoneFrom = -100, .zoneTo = 700, .exit = 1250};
constexpr Walk leftward{.start = 900, .step = -12, .zoneFrom = -450, .zoneTo = 500, .exit = -650};

inline constexpr std::array<Level, 4> levels{{
    {1, 120, 1400, 140, shout::house, rightward, shout::man},
    {2, 90, 1450, 140, shout::dorm, rightward, shout::man},
    {3, 90, 1500, 143, shout::hospital, leftward, shout::huh},
    {4, 120, 1700, 160, shout::hotel, rightward, shout::omg},
}};

constexpr int lastLevel = static_cast<int>(levels.size());
// The endless mode's tile, unlock flag and page. It plays in the last level's location.
constexpr int endlessSlot = lastLevel + 1;
constexpr int livesAtStart = 3;

} // namespace tv::dozelip
