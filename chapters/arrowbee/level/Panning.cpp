#include "chapters/arrowbee/level/Panning.hpp"

#include "chapters/arrowbee/VarRegistry.hpp"
#include "runtime/display/Sprite.hpp"

namespace tv::arrowbee {
namespace {

// How much farther a swipe may go than the camera.
constexpr double overshoot = 10;

} // namespace

Panning::Panning(Sprite& level) : level_(level) {
    showHint(false);
    drag_.movedSignal.add(this, &Panning::onMoved);
}

// Whole steps, or the cut fractions would add up to a drift.
void Panning::begin() {
    const double lowest = VarRegistry::rightXLimit - overshoot;
    drag_.start(level_, {.vertical = false,
                         .bounds = Rect{lowest, 0, VarRegistry::leftXLimit - lowest, 0},
                         .wholeSteps = true});
}

void Panning::onMoved() {
    if (level_.x == VarRegistry::rightXLimit - overshoot) {
        showHint(false);
    }
}

void Panning::showHint(bool shown) {
    if (DisplayObject* hint = level_.find("swap_btn")) {
        hint->visible = shown;
    }
}

} // namespace tv::arrowbee
