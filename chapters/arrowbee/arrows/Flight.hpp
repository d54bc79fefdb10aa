#pragma once

#include "runtime/core/Geometry.hpp"

namespace tv::arrowbee {

// A release of the bow, in level coordinates.
struct Shot {
    Point archer;
    double archerWidth = 0;
    double angle = 0;
    Point pointer;

    // The length of the drag, up to a cap.
    double speed(double cap = 700) const;
    bool operator==(const Shot&) const = default;
};

// A ballistic path, a frame at a time.
struct Flight {
    // What a drag is divided by to give units a frame.
    static constexpr double usualDivisor = 17;

    // Starts `offset` along the angle from a point.
    Flight(Point from, double offset, double angle, double speed, double divisor = usualDivisor);
    // Starts at the edge of the archer.
    Flight(const Shot& shot, double speed);

    void step();

    Point position;
    Point velocity;
    double rotation;
};

} // namespace tv::arrowbee
