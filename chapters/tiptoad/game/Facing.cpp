/*
 * Turns a position on the path into a pose: the scale is interpolated between the segment's two
 * end points, and the facing follows the segment's longer axis, with a tie counting as vertical.
 */
#include "chapters/tiptoad/game/Facing.hpp"

#include "chapters/tiptoad/game/TPD_Player.hpp"

#include <cmath>

namespace tv::tiptoad {
namespace {

std::string_view facingAlong(Point step, bool reversed) {
    if (std::abs(step.x) > std::abs(step.y)) {
        return (step.x < 0) != reversed ? TPD_Player::DIR_LEFT : TPD_Player::DIR_RIGHT;
    }
    return (step.y < 0) != reversed ? TPD_Player::DIR_UP : TPD_Player::DIR_DOWN;
}

} // namespace

Stance stanceAt(const MotionPath& path, const std::vector<double>& scales, bool reversed) {
    const std::vector<Point>& points = path.points();
    const double progress = path.progress();
    const int segment = path.segmentAt(progress);
    const auto s = static_cast<std::size_t>(segment);

    const double start = path.progressAt(segment, 0);
    const double span = path.progressAt(segment, 1) - start;
    // Halfway along a segment whose scales are 1 and 0.8, local is 0.5 and the scale 0.9. The test
    // avoids dividing by zero.
    const double local = span > 0 ? (progress - start) / span : 0;
    const double scale = scales.at(s - 1) + local * (scales.at(s) - scales.at(s - 1));

    std::size_t facingSegment = s;
    // Segments count from 1, so the search stops there.
    while (facingSegment > 1 && points[facingSegment] == points[facingSegment - 1]) {
        --facingSegment;
    }
    return {facingAlong(points[facingSegment] - points[facingSegment - 1], reversed), scale};
}

} // namespace tv::tiptoad
