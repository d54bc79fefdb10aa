/*
 * Runs a card flip on a repeating timer: startFlip sets the target frame and the number of steps,
 * and step counts them down and stops the timer at zero.
 */
#include "chapters/gownglow/board/Card2Flip.hpp"

#include <array>

namespace tv::gownglow {
namespace {

constexpr int flipSteps = 6;
constexpr int turnAt = 3;
// The card's width after each step, by the steps left.
constexpr std::array<double, flipSteps> widths{1, 2.0 / 3, 1.0 / 3, 0, 0, 1.0 / 3};

} // namespace

Card2Flip::Card2Flip(const ClipSource& source) : MovieClip(source) {
    steps_.on(event::timer, this, &Card2Flip::step);
}

void Card2Flip::startFlip(int target) {
    // A flip begun during another starts over, with the new target in place of the old.
    steps_.reset();
    target_ = target;
    stepsLeft_ = flipSteps;
    steps_.start();
}

void Card2Flip::step() {
    --stepsLeft_;
    scaleX = widths[static_cast<std::size_t>(stepsLeft_)];
    // The widths run 1/3, 0, 0, 1/3, 2/3, 1, so the picture changes while the card has no width.
    if (stepsLeft_ == turnAt) {
        gotoAndStop(target_);
    }
    if (stepsLeft_ == 0) {
        steps_.stop();
    }
}

} // namespace tv::gownglow
