#pragma once

#include "runtime/display/Sprite.hpp"

namespace tv::arrowbee {

// Moves a level sideways with a drag, within the registry's limits, and shows its swipe hint.
class Panning {
public:
    explicit Panning(Sprite& level);

    void begin(Point stagePoint) { lastX_ = static_cast<int>(stagePoint.x); }
    // Does nothing outside a drag.
    void dragTo(Point stagePoint);
    void end() { lastX_.reset(); }

    // Until a swipe reaches the far end of the scene. Not every level has a hint.
    void showHint(bool shown);

private:
    Sprite& level_;
    std::optional<int> lastX_;
};

} // namespace tv::arrowbee
