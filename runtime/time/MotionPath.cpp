/*
 * Maps a progress to a place on a line through points and moves the followers there. The
 * constructor turns the distances into a table of progress at each point, and the queries search
 * or interpolate in that table. Followers are held weakly, so the path does not keep them alive.
 */
#include "runtime/time/MotionPath.hpp"

#include <algorithm>
#include <stdexcept>

namespace tv {

MotionPath::MotionPath(std::vector<Point> points, Scope& scope)
    : Object(scope), points_(std::move(points)) {
    if (points_.size() < 2) {
        throw std::invalid_argument("a motion path needs two points at least");
    }
    reached_.push_back(0);
    for (std::size_t i = 1; i < points_.size(); ++i) {
        length_ += (points_[i] - points_[i - 1]).length();
        reached_.push_back(length_);
    }
    // Where it has no length, its points are spread evenly.
    const auto last = static_cast<double>(points_.size() - 1);
    // Three points with segments of length 3 and 1 end up with 0, 0.75 and 1.
    for (std::size_t i = 0; i < reached_.size(); ++i) {
        reached_[i] = length_ > 0 ? reached_[i] / length_ : static_cast<double>(i) / last;
    }
    reached_.back() = 1;
}

void MotionPath::setProgress(double progress) {
    progress_ = std::clamp(progress, 0.0, 1.0);
    const Point at = pointAt(progress_);
    std::erase_if(followers_, [](const Weak<DisplayObject>& object) { return !object; });
    for (const Weak<DisplayObject>& object : followers_) {
        object->moveTo(at);
    }
}

void MotionPath::follow(DisplayObject& object) {
    // Removed first, so that an object that follows twice is still listed once.
    unfollow(object);
    followers_.emplace_back(object);
    object.moveTo(pointAt(progress_));
}

void MotionPath::unfollow(const DisplayObject& object) {
    std::erase_if(followers_,
                  [&](const Weak<DisplayObject>& follower) { return follower.get() == &object; });
}

int MotionPath::segmentAt(double progress) const {
    // With 0, 0.75 and 1, a progress of 0.75 finds index 2, the later segment. At progress 1 the
    // search runs off the end, and the minimum brings it back to the last segment.
    const auto after = std::ranges::upper_bound(reached_, std::clamp(progress, 0.0, 1.0));
    const auto segment = std::distance(reached_.begin(), after);
    return static_cast<int>(std::min<std::ptrdiff_t>(segment, std::ssize(points_) - 1));
}

double MotionPath::progressAt(int segment, double local) const {
    const auto s = static_cast<std::size_t>(std::clamp<int>(segment, 1, std::ssize(points_) - 1));
    return reached_[s - 1] + (reached_[s] - reached_[s - 1]) * std::clamp(local, 0.0, 1.0);
}

Point MotionPath::pointAt(double progress) const {
    const auto s = static_cast<std::size_t>(segmentAt(progress));
    const double span = reached_[s] - reached_[s - 1];
    // A span is 0 when the path ends in repeated points; either end of the segment is then the
    // same place.
    const double local = span > 0 ? (std::clamp(progress, 0.0, 1.0) - reached_[s - 1]) / span : 0;
    return points_[s - 1] + (points_[s] - points_[s - 1]) * local;
}

} // namespace tv
