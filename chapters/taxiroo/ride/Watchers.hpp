#pragma once

#include "runtime/Runtime.hpp"

namespace tv::taxiroo {

// The frames of a look: the warning beeps from `warns` until `dropsWarning`, the watcher watches
// from `watches` to `stopsWatching`, and at `breaksKiss` the kiss stops.
struct LookFrames {
    int warns;
    int dropsWarning;
    int watches;
    int breaksKiss;
    int stopsWatching;
    int ends;
};

// The driver turning round, on his frame "look"; at its end he drives on.
class DriverLook : public MovieClip {
public:
    static constexpr LookFrames frames{1, 17, 18, 31, 52, 58};
    explicit DriverLook(const ClipSource& source);
};

// A vehicle alongside the taxi: it stops on "steady", and looks across once from "active".
class Vehicle : public MovieClip {
public:
    Vehicle(const ClipSource& source, LookFrames frames);

private:
    bool arrived_ = false;
};

template <int Warns, int Drops, int Watches, int Breaks, int Stops, int Ends>
class VehicleOf : public Vehicle {
public:
    explicit VehicleOf(const ClipSource& source)
        : Vehicle(source, {Warns, Drops, Watches, Breaks, Stops, Ends}) {}
};

using Bikers = VehicleOf<2, 17, 18, 30, 54, 55>;
using PoliceBikers = VehicleOf<2, 15, 16, 28, 49, 69>;
using FamilyCar = VehicleOf<2, 17, 18, 30, 68, 69>;
using PriestCar = VehicleOf<2, 17, 18, 30, 70, 71>;

// The couple on the back seat: "reset", "kiss" and "angry".
class Couple : public MovieClip {
public:
    explicit Couple(const ClipSource& source);
};

// The heart that breaks at a catch; at its end the couple sits as before.
class HeartBreak : public MovieClip {
public:
    explicit HeartBreak(const ClipSource& source);
};

// Snow over the road: frame 2 lets the flakes fall.
class SnowFall : public MovieClip {
public:
    explicit SnowFall(const ClipSource& source);
};

class SnowFlake : public MovieClip {
public:
    explicit SnowFlake(const ClipSource& source);

private:
    void fall();

    double speed_ = 0;
    double swayStep_ = 0;
    double swayAngle_ = 0;
};

// Frames a second, for whoever tunes the art; it stays hidden.
class FrameRateReadout : public MovieClip {
public:
    explicit FrameRateReadout(const ClipSource& source);

private:
    void tick();

    double countStartedAt_ = 0;
    double lastTick_ = 0;
    int count_ = 0;
    int shownRate_ = 0;
};

} // namespace tv::taxiroo
