#pragma once

#include "runtime/timeline/MovieClip.hpp"

namespace tv::quickwoo {

// Gives a background of three slices a height without bending its corners. Its `foot` is drawn
// about the bottom edge, and its `middle` leaves as much room below as above.
inline void stretch(const MovieClip& background, double height) {
    DisplayObject& middle = background.child("middle");
    middle.setHeight(height - 2 * middle.y);
    background.child("foot").y = height;
}

} // namespace tv::quickwoo
