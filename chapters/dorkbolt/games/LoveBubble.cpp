/*
 * Places a tappable bubble at random, shows it once it touches no obstacle, and bursts it on
 * request.
 */
#include "chapters/dorkbolt/games/LoveBubble.hpp"

#include "runtime/core/Random.hpp"

#include <algorithm>
#include <array>

namespace tv::dorkbolt {
namespace {

struct Field {
    int left;
    int right;
    int top;
    int bottom;
};

constexpr std::array heartscale{0.75, 0.85, 1.0};
constexpr Field firstTry{100, 874, 100, 518};
constexpr Field laterTries{80, 879, 95, 518};

void dropInto(const Field& field, DisplayObject& bubble) {
    bubble.x = randomInt(field.left, field.right);
    bubble.y = randomInt(field.top, field.bottom);
}

} // namespace

LoveBubble::LoveBubble(std::vector<const DisplayObject*> obstacles)
    : MovieClip("heart_mc1"), obstacles_(std::move(obstacles)) {
    name = "myHeart";
    visible = false;
    // A tap on its inner parts then has the bubble itself as target, which is what KissGame
    // compares with.
    mouseChildren = false;
    handCursor = true;
    setScale(heartscale[randomInt(0, 2)]);
    dropInto(firstTry, *this);
    on(event::enterFrame, this, &LoveBubble::findRoom);
}

void LoveBubble::findRoom() {
    if (std::ranges::any_of(obstacles_, [this](auto* other) { return hitTestBox(*other); })) {
        // The new place is tested on the next frame, so the bubble does not show at an unchecked
        // spot.
        dropInto(laterTries, *this);
    } else {
        visible = true;
        off(event::enterFrame, this);
    }
}

void LoveBubble::burst() {
    // If its life ends during the search, this keeps findRoom from showing it in mid-burst.
    off(event::enterFrame, this);
    gotoAndPlay(burstFrame);
}

} // namespace tv::dorkbolt
