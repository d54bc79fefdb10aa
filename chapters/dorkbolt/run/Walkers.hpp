#pragma once

#include "chapters/dorkbolt/run/Lanes.hpp"
#include "runtime/timeline/MovieClip.hpp"

namespace tv::dorkbolt {

class Heroine : public MovieClip {
public:
    enum class Mood { Waiting, Bumped, Smitten };

    Heroine();

    void run() { gotoAndPlay(1); }
    void halt(Mood mood);
    // By -1 (up) or 1 (down), unless there is no lane there.
    void changeLane(int step);
    int lane() const { return plrCounter_; }

private:
    int plrCounter_ = middleLane;
};

class Creep : public MovieClip {
public:
    Creep(int kind, int lane);

    int kind() const { return currentFrame(); }
    // The lane that he came in by, wherever he is now.
    int lane() const { return lane_; }
    // The lane that he walks in now.
    int currentLane() const;

    void walk() { clip("char_mc").gotoAndPlay(1); }
    void halt() { clip("char_mc").gotoAndStop(1); }

    // Gives him one even chance to change lanes, on coming this near to her.
    void planLaneChange(double distance);
    void considerLaneChange(double distance);
    // Out of the way, into the lane beside his.
    void stepAside();

private:
    int lane_;
    bool swap_ = false;
    double dist_m_ = 0;
};

// Stacks the walkers of a layer so that the nearer ones cover the farther.
void sortByDepth(Sprite& layer);

} // namespace tv::dorkbolt
