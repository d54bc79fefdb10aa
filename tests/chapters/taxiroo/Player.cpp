/*
 * Plays a ride with a delay like a person's. At each step playUntil() queues a Sight of what is on
 * show, and act() gets it only once it is reactionMs old. What act() does depends on the kissing
 * mode, and pressed_ keeps presses and releases in pairs.
 */
#include "tests/chapters/taxiroo/Player.hpp"

namespace tv::taxiroo {
namespace {

constexpr double patienceMs = 240000;
constexpr Point kissSpot{512, 380};

} // namespace

bool Player::rideIsOver() {
    return driver_.sees("next_level") || driver_.sees("finalPlayAgain") ||
           driver_.sees("TryAgain_btn");
}

bool Player::finishLevel() {
    // The condition is never met, so the ride ends by its own buttons or by the deadline; a retry
    // button or a timeout counts as a loss.
    playUntil([] { return false; });
    return driver_.sees("next_level") || driver_.sees("finalPlayAgain");
}

bool Player::playUntil(const std::function<bool()>& condition) {
    sights_.clear();
    const double deadline = now() + patienceMs;
    while (!condition()) {
        if (rideIsOver() || now() > deadline) {
            release();
            return false;
        }
        sights_.push_back(look());
        while (!sights_.empty() && now() - sights_.front().time >= reactionMs) {
            // Sights that ripen while the player is busy are dropped, not saved up, so she does
            // not act on them late.
            if (now() >= busyUntil_) {
                act(sights_.front());
            }
            sights_.pop_front();
        }
        driver_.step();
    }
    return true;
}

Player::Sight Player::look() {
    Sight sight{.time = now()};
    for (DisplayObject* object : driver_.visibleObjects()) {
        const std::string& name = object->name;
        if (name.starts_with("nextBtn")) {
            sight.nextButton = object->stageBounds().center();
        } else if (name == "driver_mc" || name == "obstacle_mc") {
            const std::string_view label = object->asClip()->currentLabel();
            sight.watched |= label == "look" || label == "active";
        } else if (name == "couple_mc") {
            sight.coupleKisses = object->asClip()->currentLabel() == "kiss";
        }
    }
    return sight;
}

void Player::act(const Sight& sight) {
    if (sight.nextButton) {
        release();
        driver_.tap(*sight.nextButton);
        busyUntil_ = now() + 600;
        return;
    }
    switch (kissing) {
    case Kissing::Careful:
        if (sight.watched) {
            release();
            calmSince_ = 0;
        } else if (!pressed_) {
            // Zero means that no pause is running. With seed 1, the first pause is 7919 % 300 =
            // 119 ms and the one after the first press 148 ms.
            if (calmSince_ == 0) {
                // A little while of her own before the next kiss, which differs from ride to ride.
                calmSince_ = now() + static_cast<double>((seed_ * 7919 + presses_ * 104729) % 300);
            }
            if (now() >= calmSince_) {
                press();
                calmSince_ = 0;
            }
        }
        break;
    case Kissing::Regardless:
        if (!pressed_) {
            press();
        } else if (!sight.coupleKisses) {
            release();
            busyUntil_ = now() + 200;
        }
        break;
    case Kissing::Never:
        break;
    }
}

void Player::press() {
    if (!pressed_) {
        driver_.press(kissSpot);
        pressed_ = true;
        ++presses_;
    }
}

void Player::release() {
    if (pressed_) {
        driver_.release(kissSpot);
        pressed_ = false;
    }
}

} // namespace tv::taxiroo
