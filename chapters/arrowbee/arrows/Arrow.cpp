/*
 * Moves an arrow once a frame and then tests it at its new place against its hit list, passing
 * each overlap to the subclass's strike().
 */
#include "chapters/arrowbee/arrows/Arrow.hpp"

#include "kit/sound/SoundManager.hpp"

namespace tv::arrowbee {

AWB_Arrow::AWB_Arrow(const ClipSource& source) : MovieClip(source) {
    setTouchable(false);
    on(event::enterFrame, this, &AWB_Arrow::onFrame);
}

void AWB_Arrow::onFrame() {
    move();
    // The overlaps are gathered before the first strike, so an arrow that stops in move() or
    // strike() still gets the rest of this frame's.
    for (const Collision& collision : collisions(*this, colG_)) {
        strike(collision);
    }
}

bool AWB_Arrow::isOutOfScene() const {
    return y > 999 || y < -199 || std::abs(x) > 3000;
}

void AWB_Arrow::vanish() {
    parent()->addChild(makeClip("AWB_VanishEffect")).moveTo(tracked().position());
    removeFromParent();
}

void AWB_Arrow::removeArrowListens() {
    off(event::enterFrame, this, &AWB_Arrow::onFrame);
    if (hasLabel("stopped")) {
        gotoAndStop("stopped");
    }
}

void AWB_Arrow::stopIn(const Collision& collision) {
    removeArrowListens();
    if (collision.involvesObstacle()) {
        kit::sounds().playSound("AWB_arrow_thud", false);
    } else {
        visible = false;
    }
}

BallisticArrow::BallisticArrow(const ClipSource& source, const Flight& flight, double floor)
    : AWB_Arrow(source), flight_(flight), floor_(floor) {
    showFlight();
}

void BallisticArrow::move() {
    flight_.step();
    showFlight();
    if (y > floor_) {
        land();
    }
}

// flight_ holds the true path and the clip is a copy, so a change of course must be made in
// flight_ or the next step undoes it.
void BallisticArrow::showFlight() {
    moveTo(flight_.position);
    rotation = flight_.rotation;
}

} // namespace tv::arrowbee
