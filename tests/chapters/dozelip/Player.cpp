/*
 * Plays by looking at the screen at every step and acting on each look only after a reaction time.
 * playUntil queues what look has seen, with the moment it falls due from reactionFor, and hands
 * the due ones to act in order before it steps the game. act presses or lifts the finger, and the
 * times it notes decide what later sights may still cause.
 */
#include "Player.hpp"

#include <algorithm>

namespace tv::dozelip {
namespace {

constexpr Point restingPlace{512, 120};
constexpr double longestPlayMs = 10 * 60 * 1000;

// An onlooker on the way out no longer counts as danger, though still on screen.
bool isAtWindow(const MovieClip& onlooker) {
    return onlooker.currentLabel() != "IDLE" && onlooker.currentLabel() != "GOING_OUT_ANIM";
}

bool isInView(const MovieClip& passerBy) {
    const Rect box = passerBy.stageBounds();
    return passerBy.currentLabel() != "IDLE" && box.x < stageWidth && box.x + box.width > 0;
}

} // namespace

bool Player::playUntil(const std::function<bool()>& condition) {
    const MovieClip& game = driver_.clip("game_mc");
    const double deadline = now() + longestPlayMs;
    while (game.currentLabel().starts_with("lbllevel") && now() < deadline) {
        if (condition()) {
            return true;
        }
        Sight sight = look();
        sight.due = sight.time + reactionFor(sight);
        // A newly drawn, shorter reaction must not overtake an older sight. If one is due at 1360
        // and the next would be at 1290, it waits until 1360 too. The loop below relies on this,
        // as it looks only at the front.
        if (!sights_.empty()) {
            sight.due = std::max(sight.due, sights_.back().due);
        }
        sights_.push_back(sight);
        while (!sights_.empty() && sights_.front().due <= now()) {
            act(sights_.front());
            sights_.pop_front();
        }
        driver_.step();
    }
    lift();
    return false;
}

bool Player::play() {
    playUntil([] { return false; });
    return driver_.clip("game_mc").currentLabel() == "LEVEL_COMPLETE";
}

Player::Sight Player::look() {
    Sight sight{.time = now()};
    for (const DisplayObject* object : driver_.visibleObjects()) {
        const auto* clip = dynamic_cast<const MovieClip*>(object);
        const std::string& name = object->name;
        if (clip == nullptr) {
            continue;
        }
        if (name == "coupleMc") {
            sight.kissing = clip->currentLabel() == "KISS_NO_ITEM";
        } else if (name == "event1ItemMc") {
            sight.itemCalls |= clip->currentFrame() == 2;
        } else if (name == "vipLadyMc") {
            sight.danger |= isInView(*clip);
        } else if (name.starts_with("enemy")) {
            sight.danger |= isAtWindow(*clip);
        } else if (name.starts_with("ex") && name.ends_with("_mc")) {
            // The hint shows a mark too, but only as a sample.
            sight.danger |= clip->path().find("hand_mc") == std::string::npos;
        }
    }
    return sight;
}

double Player::reactionFor(const Sight& sight) {
    // One draw serves a whole stretch of equal danger. With 300 ms and a spread of 0.25 it lies
    // between 225 and 375 ms.
    if (sights_.empty() || sights_.back().danger != sight.danger || reactionMs_ == 0) {
        std::uniform_real_distribution<double> spread(-habits_.reactionSpread,
                                                      habits_.reactionSpread);
        reactionMs_ = habits_.reactionMs * (1 + spread(random_));
    }
    return reactionMs_;
}

void Player::act(const Sight& sight) {
    // What was seen before the last touch does not yet show what came of it.
    const bool touchHasShown = sight.time > lastTouch_;
    // The order is the priority: a calling item comes before danger, and danger before kissing.
    // The finger is lifted for the item even by a player who does not tap it.
    if (sight.itemCalls) {
        lift();
        if (habits_.tapsTheItem && touchHasShown) {
            driver_.tap("event1ItemMc");
            lastTouch_ = now();
        }
    } else if (sight.danger && habits_.heedsWarnings) {
        lift();
        // The hesitation counts from acting on the danger, not from seeing it. With 3500 ms and
        // the last such act at 2000, the next kiss starts at 5500 at the earliest.
        lastDanger_ = now();
    } else if (!sight.kissing && touchHasShown && now() >= lastDanger_ + habits_.hesitationMs) {
        lift();
        driver_.press(restingPlace);
        fingerDown_ = true;
        lastTouch_ = now();
    }
}

void Player::lift() {
    // Clearing the flag while reading it gives one release for each press, however often lift is
    // called.
    if (std::exchange(fingerDown_, false)) {
        driver_.release();
    }
}

} // namespace tv::dozelip
