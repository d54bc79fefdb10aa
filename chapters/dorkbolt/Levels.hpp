#pragma once

#include <array>
#include <string_view>

namespace tv::dorkbolt {

// Speeds are in units a frame, and periods in milliseconds.
struct RunRules {
    int geektype; // Creeps are of kinds 1 to this.
    double enemyspeed;
    double enemy_duration; // Between two creeps.
    int maxCount;
    double speed; // Of the backdrop.
    bool creepsChangeLanes;
    double heartStep;
    double barStep;
    double progressSeconds;
    std::string_view music;
    int firstCard; // 0 for none.
};

struct PushRules {
    double lineX;
    double movespeed; // How far a press pushes the creep back.
    double barSpeed;  // What it adds to the bar's scale.
};

struct KissRules {
    int seconds;
    int meterGain; // In frames of the meter.
};

struct Level {
    std::string_view look; // Names its place and its date to the clips.
    RunRules run;
    PushRules push;
    KissRules kiss;
};

constexpr std::array<Level, 4> levels{{
    {"level1",
     {2, 15, 1250, 7, 7, false, 8, 0.08, 0.75, "Level1and3Sound", 1},
     {400, 11, 0.4},
     {20, 10}},
    {"level2",
     {3, 15, 1300, 14, 5, true, 7, 0.07, 0.85, "Level2and4Sound", 6},
     {425, 10, 0.3},
     {25, 9}},
    {"level3",
     {4, 18, 1200, 18, 7, true, 6, 0.06, 0.85, "Level1and3Sound", 0},
     {450, 9, 0.2},
     {30, 6}},
    {"level4",
     {4, 18, 1200, 22, 7, true, 5, 0.05, 0.85, "Level2and4Sound", 0},
     {475, 8, 0.15},
     {35, 5}},
}};

constexpr int levelCount = static_cast<int>(levels.size());

} // namespace tv::dorkbolt
