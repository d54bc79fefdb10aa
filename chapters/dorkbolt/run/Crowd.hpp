#pragma once

#include "chapters/dorkbolt/Levels.hpp"
#include "chapters/dorkbolt/run/Walkers.hpp"

namespace tv::dorkbolt {

// The creeps that are on the street, in the order in which they came.
class Crowd {
public:
    Crowd(Sprite& layer, const RunRules& rules) : layer_(layer), rules_(rules) {}

    // `number` counts the level's creeps from 0. Without a lane, chance and the crowd choose,
    // never the lane to keep clear.
    void spawn(int number, std::optional<int> lane, std::optional<int> keepClear = std::nullopt);
    // Moves everyone on by one frame, and gives those who have bumped into her.
    std::vector<Ref<Creep>> step(Point heroine);
    // Also takes away the one behind him, to give her some room afterwards.
    void removeWithFollower(const Creep& creep);
    // Everyone who is still to pass that point in the lane steps into another.
    void clearLane(int lane, double fromX);

    void walk();
    void halt();
    // Infinity when there is nobody.
    double leftmostX() const;

private:
    void removeGeek(const Creep& creep);
    LaneLoads loads() const;

    Sprite& layer_;
    const RunRules& rules_;
    std::vector<Ref<Creep>> enemyarray_;
};

} // namespace tv::dorkbolt
