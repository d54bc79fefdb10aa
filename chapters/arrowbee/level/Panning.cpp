#include "chapters/arrowbee/level/Panning.hpp"

#include "chapters/arrowbee/VarRegistry.hpp"

#include <algorithm>

namespace tv::arrowbee {
namespace {

// How much farther a swipe may go than the camera.
constexpr double overshoot = 10;

} // namespace

Panning::Panning(Sprite& level) : level_(level) {
    showHint(false);
}

void Panning::dragTo(Point stagePoint) {
    if (!lastX_) {
        return;
    }
    // Whole numbers at both ends, or the cut fractions would add up to a drift.
    const int from = *lastX_;
    begin(stagePoint);
    const double lowest = VarRegistry::rightXLimit - overshoot;
    level_.x = std::clamp(level_.x + *lastX_ - from, lowest, VarRegistry::leftXLimit);
    if (level_.x == lowest) {
        showHint(false);
    }
}

void Panning::showHint(bool shown) {
    if (DisplayObject* hint = level_.find("swap_btn")) {
        hint->visible = shown;
    }
}

} // namespace tv::arrowbee
