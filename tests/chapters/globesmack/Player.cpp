#include "tests/chapters/globesmack/Player.hpp"

#include <algorithm>
#include <cmath>

namespace tv::globesmack {
namespace {

constexpr double patienceMs = 180000;
// A reach of the finger by Fitts's law: a fixed part, and a part for how hard the target is.
constexpr double reachBaseMs = 200;
constexpr double reachPerBitMs = 150;

int priorityOf(const std::string& kind) {
    return kind == "yellow" ? 3 : kind == "red" || kind == "purple" ? 2 : kind == "pink" ? 1 : 0;
}

} // namespace

bool Player::finishLevel() {
    sights_.clear();
    const double deadline = now() + patienceMs;
    while (!driver_.sees("w_txt") && !driver_.sees("go_txt")) {
        if (now() > deadline || (playUntil && playUntil())) {
            return false;
        }
        sights_.push_back(look());
        if (reach_ && now() >= reach_->time) {
            driver_.tap(reach_->at);
            taps_.push_back({reach_->heart, reach_->at, now()});
            finger_ = reach_->at;
            reach_.reset();
        }
        while (!sights_.empty() && now() - sights_.front().time >= reactionMs) {
            if (!reach_ && taps) {
                act(sights_.front());
            }
            sights_.pop_front();
        }
        driver_.step();
    }
    return driver_.sees("w_txt");
}

Player::Sight Player::look() {
    Sight sight{.time = now()};
    for (DisplayObject* object : driver_.visibleObjects()) {
        if (object->name.starts_with("bubble_")) {
            // The heart as drawn: a player does not see the unseen pad round a small one.
            Rect box;
            for (const Ref<DisplayObject>& part : object->children()) {
                if (part->name != "touchPad") {
                    box = box.isEmpty() ? part->stageBounds() : box.united(part->stageBounds());
                }
            }
            sight.hearts.push_back({box.center(), object->name.substr(7), box.width, object});
        }
    }
    return sight;
}

bool Player::tappedSince(const Heart& heart, double time) const {
    return std::ranges::any_of(
        taps_, [&](const Tap& tap) { return tap.time >= time && tap.heart == heart.object; });
}

// The heart most worth it: a power first, then the pink that has grown most.
void Player::act(const Sight& sight) {
    const Heart* best = nullptr;
    for (const Heart& heart : sight.hearts) {
        if ((heart.kind == "black") != tapsBlack || tappedSince(heart, sight.time)) {
            continue;
        }
        if (best == nullptr || priorityOf(heart.kind) > priorityOf(best->kind) ||
            (priorityOf(heart.kind) == priorityOf(best->kind) && heart.width > best->width)) {
            best = &heart;
        }
    }
    if (best == nullptr) {
        return;
    }
    const double distance = (best->at - finger_).length();
    reach_ = {best->object, best->at,
              now() + reachBaseMs + reachPerBitMs * std::log2(1 + distance / best->width)};
}

} // namespace tv::globesmack
