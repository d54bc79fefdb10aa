/*
 * Bursts a falling arrow into a separate blast clip, which tests the arrow's own hit list each
 * frame and sends the partners it finds back through the arrow's colSignal.
 */
#include "chapters/arrowbee/arrows/BomberArrow.hpp"

namespace tv::arrowbee {

HitBomb::HitBomb(HitList clips) : MovieClip("HitBomb"), colG_(std::move(clips)) {
    on(event::enterFrame, this, &HitBomb::onFrame);
}

// The blast is larger than any person, so the partner is the first of a pair.
void HitBomb::onFrame() {
    for (const Collision& collision : collisions(*this, colG_)) {
        if (isPartner(collision.first.name) || isPartner(collision.second.name)) {
            bombSignal.dispatch(collision.first.name);
        }
    }
}

BomberArrow::BomberArrow(const Shot& shot)
    : BallisticArrow("BomberArrow", {shot, shot.speed(800)}, 1000) {
    addFrameScript(2, this, [this] { child("ripples").rotation = -rotation; });
}

void BomberArrow::strike(const Collision& collision) {
    if (collision.involvesObstacle() || collision.first.isNamed()) {
        land();
        colSignal.dispatch(collision.first.name);
    }
}

void BomberArrow::land() {
    // The floor and a strike can both bring the arrow here in one frame, as can two strikes; the
    // first makes the blast and the rest find it.
    if (hitbomb_) {
        return;
    }
    removeArrowListens();
    hitbomb_ = parent()->addChild(make<HitBomb>(hitList()));
    hitbomb_->moveTo(position());
    hitbomb_->bombSignal.add(this, [this](const std::string& name) { colSignal.dispatch(name); });
}

void BomberArrow::vanish() {
    if (hitbomb_) {
        hitbomb_->removeFromParent();
    }
    removeFromParent();
}

} // namespace tv::arrowbee
