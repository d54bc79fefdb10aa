#pragma once

#include "runtime/input/Drag.hpp"

namespace tv::arrowbee {

// Moves a level sideways with a drag, within the registry's limits, and shows its swipe hint.
class Panning : public Object {
public:
    explicit Panning(Sprite& level);

    // Follows the pointer from here until the press ends.
    void begin();
    void end() { drag_.stop(); }

    // Until a swipe reaches the far end of the scene. Not every level has a hint.
    void showHint(bool shown);

private:
    void onMoved();

    Sprite& level_;
    Drag drag_;
};

} // namespace tv::arrowbee
