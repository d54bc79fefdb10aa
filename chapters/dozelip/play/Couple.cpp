/*
 * Turns presses on the hit area into kisses and shows the couple's pose. A press counts only while
 * armed; a lift, a slide off the area and disarm() all end the kiss through the same method, so
 * each kissBegan is answered by one kissEnded.
 */
#include "chapters/dozelip/play/Couple.hpp"

#include <array>

namespace tv::dozelip {
namespace {

constexpr std::array poseLabels{"IDLE", "KISS_NO_ITEM", "CAUGHT_ANIM", "ITEM_COLLECTED"};

} // namespace

Couple::Couple(MovieClip& game)
    : coupleMc_(game.clip("coupleMc")), handMc_(game.clip("hand_mc")),
      npc1Mc_(game.find<MovieClip>("npc1Mc")), hitAreaMc_(game.child("hitAreaMc")) {
    hitAreaMc_.on(event::press, this, &Couple::onHitAreaMouseDown);
    for (std::string_view lift : {event::release, event::out, event::releaseOutside}) {
        hitAreaMc_.on(lift, this, &Couple::onHitAreaMouseUp);
    }
}

void Couple::arm() {
    armed_ = true;
    show(Pose::Idle);
}

void Couple::disarm() {
    armed_ = false;
    onHitAreaMouseUp();
}

void Couple::show(Pose pose) {
    coupleMc_.gotoAndStop(poseLabels.at(static_cast<std::size_t>(pose)));
    if (npc1Mc_ != nullptr) {
        npc1Mc_->gotoAndStop(pose == Pose::Kissing || pose == Pose::Rescued ? 2 : 1);
    }
}

void Couple::onHitAreaMouseDown() {
    if (!armed_ || kissing_) {
        return;
    }
    // The first presses only move the hand on: with a three-frame hand on frame 1, two presses
    // advance it and the third kisses.
    if (!handMc_.isOnLastFrame()) {
        handMc_.gotoAndStop(handMc_.currentFrame() + 1);
        return;
    }
    handMc_.visible = false;
    handTouch_ = true;
    kissing_ = true;
    sounds().playSound(sound::kiss);
    show(Pose::Kissing);
    dispatchEvent(kissBegan);
}

void Couple::onHitAreaMouseUp() {
    // The exchange makes a second lift for the same kiss do nothing.
    if (std::exchange(kissing_, false)) {
        sounds().removeSound(sound::kiss);
        show(Pose::Idle);
        dispatchEvent(kissEnded);
    }
}

} // namespace tv::dozelip
