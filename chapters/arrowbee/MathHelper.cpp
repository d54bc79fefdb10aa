/*
 * Stateless angle and distance arithmetic for aiming.
 */
#include "chapters/arrowbee/MathHelper.hpp"

#include <algorithm>

namespace tv::arrowbee::MathHelper {

double direction(Point vector) {
    return toDegrees(std::atan2(vector.y, vector.x));
}

Point unitVector(double angle) {
    return {std::cos(toRadians(angle)), std::sin(toRadians(angle))};
}

// Subtracts the nearest multiple of 360, so 270 becomes -90.
double normalized(double angle) {
    return std::remainder(angle, 360);
}

double getRotationAngle(Point from, Point to) {
    return std::clamp(direction(to - from), -70.0, 70.0);
}

double getRotationAngle2(Point from, Point to) {
    const double angle = direction(to - from);
    // Keeps the aim at least 115 degrees from the right: 90 becomes 115, -100 becomes -115, and
    // 170 stays.
    return angle > 0 ? std::max(angle, 115.0) : std::min(angle, -115.0);
}

double getDistance(Point from, Point to) {
    return std::round((to - from).length());
}

} // namespace tv::arrowbee::MathHelper
