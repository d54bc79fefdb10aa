/*
 * Moves the heroine and the creeps between the lanes and keeps the nearer walkers drawn over the
 * farther. Both kinds of walker take their y and scale from the shared lane table and change lanes
 * through one helper, which places the walker, eases its picture after it and restacks the layer.
 * A creep's change can also be planned ahead, to be settled once he is near enough.
 */
#include "chapters/dorkbolt/run/Walkers.hpp"

#include "kit/Kit.hpp"

#include <algorithm>

namespace tv::dorkbolt {
namespace {

constexpr double playerStartX = 100;
constexpr double shiftPerLane = 8;
constexpr double hopSeconds = 0.14;

constexpr std::string_view labelOf(Heroine::Mood mood) {
    switch (mood) {
    case Heroine::Mood::Waiting:
        return "waiting";
    case Heroine::Mood::Bumped:
        return "bumped";
    case Heroine::Mood::Smitten:
        return "smitten";
    }
    return {};
}

// The walker is in the new lane at once. Only the picture takes a moment to catch up.
void hop(Sprite& walker, DisplayObject& body, double y, double scale) {
    // The offset keeps the body where it was drawn, even in the middle of an earlier hop. From y
    // 300 to y 340 at scale 1.25 it is (300 - 340) / 1.25 = -32, which the new scale turns back
    // into 40 pixels up.
    body.y = (walker.y + body.y * walker.scaleY - y) / scale;
    tween(body, hopSeconds).y(0);
    walker.y = y;
    walker.setScale(scale);
    sortByDepth(*walker.parent());
}

} // namespace

Heroine::Heroine() : MovieClip("playerMC") {
    name = "plyr1";
    moveTo({playerStartX, lanes[plrCounter_].playerY});
    setScale(lanes[plrCounter_].scale);
}

void Heroine::halt(Mood mood) {
    gotoAndStop(1);
    clip("body.mood").gotoAndStop(labelOf(mood));
}

void Heroine::changeLane(int step) {
    const int lane = plrCounter_ + step;
    if (lane < topLane || lane > bottomLane) {
        return;
    }
    plrCounter_ = lane;
    // A step up adds 8 to x and a step down takes 8 off. Refused steps have returned by now, so x
    // cannot drift at the outer lanes.
    x -= step * shiftPerLane;
    hop(*this, child("body"), lanes[lane].playerY, lanes[lane].scale);
    kit::sounds().playSound("laneSwish", false);
}

Creep::Creep(int kind, int lane) : MovieClip("geek_mc"), lane_(lane) {
    gotoAndStop(kind);
    y = lanes[lane].creepY;
    setScale(lanes[lane].scale);
}

void Creep::planLaneChange(double distance) {
    swap_ = true;
    dist_m_ = distance;
}

void Creep::considerLaneChange(double distance) {
    if (!swap_ || distance > dist_m_) {
        return;
    }
    // Cleared before the coin is tossed, so that a lost toss is not repeated on the next call.
    swap_ = false;
    if (randomInt(0, 1) == 0) {
        stepAside();
    }
}

int Creep::currentLane() const {
    // An exact match works because y is copied straight from the table, and a hop tweens the body
    // alone.
    const auto lane = std::ranges::find(lanes, y, &Lane::creepY);
    return lane == lanes.end() ? lane_ : static_cast<int>(lane - lanes.begin());
}

void Creep::stepAside() {
    const Lane& next = lanes[neighbourLane(currentLane())];
    hop(*this, child("char_mc.body"), next.creepY, next.scale);
    kit::sounds().playSound("creepHop", false);
}

void sortByDepth(Sprite& layer) {
    // Works on a copy, because addChild changes the very list that is being read.
    std::vector<Ref<DisplayObject>> walkers(layer.children().begin(), layer.children().end());
    std::ranges::stable_sort(walkers, {}, [](const auto& walker) { return walker->y; });
    for (const Ref<DisplayObject>& walker : walkers) {
        layer.addChild(walker);
    }
}

} // namespace tv::dorkbolt
