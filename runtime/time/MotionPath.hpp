#pragma once

#include "runtime/display/DisplayObject.hpp"

#include <vector>

namespace tv {

// A walk along straight segments through given points. Its progress goes from 0 at the first point
// to 1 at the last, in proportion to the distance walked, and the objects that follow it stand
// where it has got to. Segment s, counted from 1, runs from point s - 1 to point s. A tween drives
// it at an even pace:
//
//     path_ = make<MotionPath>(points);
//     path_->follow(player);
//     walk_ = tween(*path_, 20).along(*path_, 1).ease({}).onUpdate(this, &Player::face).pause(0);
class MotionPath : public Object {
public:
    // At least two points; throws otherwise.
    explicit MotionPath(std::vector<Point> points, Scope& scope = thisScope());

    const std::vector<Point>& points() const { return points_; }
    double length() const { return length_; }

    double progress() const { return progress_; }
    // Within 0 and 1. Moves the followers.
    void setProgress(double progress);
    // Stands the object, in its parent's coordinates, at the progress now and at every change.
    void follow(DisplayObject& object);
    void unfollow(const DisplayObject& object);

    Point pointAt(double progress) const;
    // The segment that the progress lies on; a point between two segments belongs to the later.
    int segmentAt(double progress) const;
    // The progress at a local position from 0 (its first point) to 1 (its last) in a segment.
    double progressAt(int segment, double local) const;

private:
    std::vector<Point> points_;
    std::vector<double> reached_; // The progress at each point.
    double length_ = 0;
    double progress_ = 0;
    std::vector<Weak<DisplayObject>> followers_;
};

} // namespace tv
