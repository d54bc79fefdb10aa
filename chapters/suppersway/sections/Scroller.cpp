/*
 * Slides the strip in Game::addMc by Game::moveX on each stage frame while an arrow is held. A
 * press hooks onFrame to the stage, and a roll-out or the release of the last held arrow unhooks
 * it. Game::dotresult_point.x tracks the travel between the right stop and Game::startX. This
 * state is shared, so the Scroller made last sets the step.
 */
#include "chapters/suppersway/sections/Scroller.hpp"

#include "chapters/suppersway/shell/Game.hpp"
#include "runtime/display/Stage.hpp"

namespace tv::suppersway {

Scroller::Scroller(Sprite& owner, std::function<int()> rightStop, std::function<void()> onPress,
                   int step)
    : owner_(owner), rightStop_(std::move(rightStop)), onPress_(std::move(onPress)) {
    Game::isLeft = Game::isRight = false;
    Game::moveX = step;
    Game::startX = 0;
}

void Scroller::listen(DisplayObject& left, DisplayObject& right) {
    for (auto [arrow, isLeft] : {std::pair{&left, true}, std::pair{&right, false}}) {
        arrow->off(event::press, &owner_);
        arrow->off(event::release, &owner_);
        arrow->off(event::rollOut, &owner_);
        arrow->handCursor = true;
        arrow->on(event::press, &owner_, [this, isLeft = isLeft] { press(isLeft); });
        arrow->on(event::release, &owner_, [this, isLeft = isLeft] { release(isLeft); });
        arrow->on(event::rollOut, &owner_, [this] { stopBoth(); });
    }
}

void Scroller::press(bool left) {
    (left ? Game::isLeft : Game::isRight) = true;
    onPress_();
    // running_ keeps a second press from adding another frame handler, which would double the
    // speed.
    if (!running_ && owner_.stage() != nullptr) {
        running_ = true;
        owner_.stage()->on(event::enterFrame, &owner_, [this] { onFrame(); });
    }
}

void Scroller::release(bool left) {
    (left ? Game::isLeft : Game::isRight) = false;
    if (!Game::isLeft && !Game::isRight) {
        stopBoth();
    }
}

void Scroller::stopBoth() {
    Game::isLeft = Game::isRight = false;
    if (running_ && owner_.stage() != nullptr) {
        owner_.stage()->off(event::enterFrame, &owner_);
    }
    running_ = false;
}

// The left arrow wins when both are held. Limits are tested before the move, so the last step may
// overrun the right stop by less than its own length.
void Scroller::onFrame() {
    if (Game::addMc == nullptr) {
        return;
    }
    const double step = Game::moveX;
    if (Game::isLeft) {
        if (Game::dotresult_point.x < Game::startX) {
            Game::addMc->x += step;
            Game::dotresult_point.x += step;
        }
    } else if (Game::dotresult_point.x > rightStop_()) {
        Game::addMc->x -= step;
        Game::dotresult_point.x -= step;
    }
}

} // namespace tv::suppersway
