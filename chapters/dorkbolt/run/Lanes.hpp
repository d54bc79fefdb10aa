#pragma once

#include "runtime/core/Random.hpp"

#include <array>
#include <vector>

namespace tv::dorkbolt {

struct Lane {
    double playerY;
    double creepY;
    double scale;
};

// From the top down.
constexpr std::array<Lane, 3> lanes{{{362, 360, 0.35}, {512, 510, 0.40}, {692, 690, 0.45}}};
constexpr int topLane = 0;
constexpr int middleLane = 1;
constexpr int bottomLane = 2;

// How many live creeps came in by each lane.
using LaneLoads = std::array<int, lanes.size()>;

// Going down from the top, every lane that is emptier than all before it has the same chance.
// The top lane is taken only when no lane is emptier.
inline int emptierLane(const LaneLoads& loads) {
    std::vector<int> candidates;
    int least = loads[topLane];
    for (int lane = topLane; lane <= bottomLane; ++lane) {
        if (loads[lane] < least) {
            least = loads[lane];
            candidates.push_back(lane);
        }
    }
    if (candidates.empty()) {
        return topLane;
    }
    return candidates[randomInt(0, static_cast<int>(candidates.size()) - 1)];
}

// Where a creep lands that jumps out of a lane.
inline int neighbourLane(int lane) {
    int next = middleLane;
    while (next == lane) {
        next = randomInt(topLane, bottomLane);
    }
    return next;
}

} // namespace tv::dorkbolt
