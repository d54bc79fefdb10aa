#pragma once

#include "runtime/display/DisplayObject.hpp"

namespace tv::arrowbee {

using HitList = std::vector<Ref<DisplayObject>>;

// A name says what a thing is. Arrows have none of their own.
inline bool isPartner(std::string_view name) {
    return name.starts_with("c");
}
inline bool isObstacle(std::string_view name) {
    return name.starts_with("obs");
}

// Two objects whose paint overlaps. `second` has the larger bounding box, and counts as struck.
struct Collision {
    DisplayObject& first;
    DisplayObject& second;

    bool involvesObstacle() const { return isObstacle(first.name) || isObstacle(second.name); }
};

// One record for each item that shares a pixel with the target, however faint.
std::vector<Collision> collisions(DisplayObject& target, const HitList& items);

} // namespace tv::arrowbee
