/*
 * Keeps the list of creeps on the street: spawn picks a lane and appends one, step moves them and
 * reports bumps, and those who leave the picture or are caught go out through removeGeek. The list
 * stays in order of arrival, by which removeWithFollower finds the one behind.
 */
#include "chapters/dorkbolt/run/Crowd.hpp"

#include "runtime/display/Stage.hpp"

#include <algorithm>
#include <limits>

namespace tv::dorkbolt {
namespace {

constexpr double bumpDistance = 60;
constexpr double leavingX = -210;
constexpr double evenLanesLead = 30;
constexpr std::array<double, 3> disto{600, 500, 500};

} // namespace

void Crowd::spawn(int number, std::optional<int> lane, std::optional<int> keepClear) {
    const int kind = randomInt(1, rules_.geektype);
    const int drawn = lane.value_or(randomInt(topLane, bottomLane));
    const LaneLoads load = loads();
    const bool even = std::ranges::min(load) == std::ranges::max(load);
    // The drawn or given lane counts only while the loads are even. With loads of 1, 0 and 1 the
    // middle lane is picked whatever was asked, and then only keepClear can change it.
    int chosen = even ? drawn : emptierLane(load);
    if (chosen == keepClear) {
        chosen = neighbourLane(chosen);
    }

    const Ref<Creep> creep = make<Creep>(kind, chosen);
    creep->name = "enemy" + std::to_string(number);
    creep->x = stageWidth + creep->width() + (even ? evenLanesLead : 0);
    if (rules_.creepsChangeLanes) {
        creep->planLaneChange(disto[randomInt(0, 2)]);
    }
    layer_.addChild(creep);
    sortByDepth(layer_);
    enemyarray_.push_back(creep);
}

std::vector<Ref<Creep>> Crowd::step(Point heroine) {
    std::vector<Ref<Creep>> bumped;
    // removeGeek erases from enemyarray_, so the loop walks over a copy.
    for (const Ref<Creep>& creep : std::vector(enemyarray_)) {
        creep->x -= rules_.enemyspeed;
        const double distance = (creep->position() - heroine).length();
        creep->considerLaneChange(distance);
        if (creep->x <= leavingX) {
            removeGeek(*creep);
        } else if (distance <= bumpDistance && heroine.x <= creep->x) {
            // He must be level with her or still to her right: 50 ahead is within 60 and bumps, 50
            // behind does not.
            bumped.push_back(creep);
        }
    }
    return bumped;
}

// He is looked up afresh, since others may have left the list since his bump.
void Crowd::removeWithFollower(const Creep& creep) {
    const auto place = std::ranges::find(enemyarray_, &creep, &Ref<Creep>::get);
    // A creep who is already gone gives 0 here and the last in line gives 1, so neither has a
    // follower. The follower goes first, because erasing the creep would make place invalid.
    if (enemyarray_.end() - place > 1) {
        removeGeek(*place[1]);
    }
    removeGeek(creep);
}

void Crowd::clearLane(int lane, double fromX) {
    for (const Ref<Creep>& creep : enemyarray_) {
        if (creep->currentLane() == lane && creep->x >= fromX) {
            creep->stepAside();
        }
    }
}

void Crowd::removeGeek(const Creep& creep) {
    const auto place = std::ranges::find(enemyarray_, &creep, &Ref<Creep>::get);
    if (place != enemyarray_.end()) {
        (*place)->removeFromParent();
        enemyarray_.erase(place);
    }
}

void Crowd::walk() {
    std::ranges::for_each(enemyarray_, &Creep::walk);
}

void Crowd::halt() {
    std::ranges::for_each(enemyarray_, &Creep::halt);
}

double Crowd::leftmostX() const {
    // With infinity for an empty street, none of the tutorial's thresholds is met.
    double least = std::numeric_limits<double>::infinity();
    for (const Ref<Creep>& creep : enemyarray_) {
        least = std::min(least, creep->x);
    }
    return least;
}

LaneLoads Crowd::loads() const {
    LaneLoads load{};
    for (const Ref<Creep>& creep : enemyarray_) {
        ++load[creep->lane()];
    }
    return load;
}

} // namespace tv::dorkbolt
