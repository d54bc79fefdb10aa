#pragma once

#include "runtime/time/MotionPath.hpp"

#include <string_view>
#include <vector>

namespace tv::tiptoad {

// Which way the walkers face, and how large they stand, somewhere on their path.
struct Stance {
    std::string_view facing;
    double scale;
};

// `scales` has one entry for each point of the path. Walking back turns the facing round. A
// segment without length faces as the one before it, and takes the scale of its start.
Stance stanceAt(const MotionPath& path, const std::vector<double>& scales, bool reversed);

} // namespace tv::tiptoad
