/*
 * Turns a drag of the bow into a starting point and velocity, then advances them one frame at a
 * time under gravity.
 */
#include "chapters/arrowbee/arrows/Flight.hpp"

#include "chapters/arrowbee/MathHelper.hpp"

#include <algorithm>

namespace tv::arrowbee {
namespace {

constexpr double gravity = 0.9;

} // namespace

double Shot::speed(double cap) const {
    return std::min(MathHelper::getDistance(archer, pointer), cap);
}

Flight::Flight(Point from, double offset, double angle, double speed, double divisor)
    : position(from + MathHelper::unitVector(angle) * offset),
      velocity(MathHelper::unitVector(angle) * (speed / divisor)), rotation(angle) {}

Flight::Flight(const Shot& shot, double speed)
    : Flight(shot.archer, shot.archerWidth / 2, shot.angle, speed) {}

void Flight::step() {
    // Gravity comes before the move, so a velocity of (10, -9) shifts the arrow by (10, -8.1) in
    // this frame.
    velocity.y += gravity;
    rotation = MathHelper::direction(velocity);
    position = position + velocity;
}

} // namespace tv::arrowbee
