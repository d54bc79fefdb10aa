/*
 * Plays a date with one finger, always a little behind the screen. On each step playUntil()
 * records what look() sees, and act() gets the oldest record once it is reactionMs old. hold()
 * turns the decision into a press or a release, and finishLevel() and loseLevel() only differ in
 * the end screen they wait for.
 */
#include "tests/chapters/envybird/Player.hpp"

namespace tv::envybird {
namespace {

constexpr double patienceMs = 200000;
constexpr Point holdPoint{520, 470};

} // namespace

bool Player::finishLevel() {
    return playUntil([&] { return driver_.sees("text_mc"); });
}

bool Player::loseLevel() {
    return playUntil([&] { return driver_.sees("loose_mc"); });
}

bool Player::playUntil(const std::function<bool()>& condition) {
    // Sights left from an earlier call would be old enough to act on at once.
    sights_.clear();
    const double deadline = now() + patienceMs;
    while (!condition()) {
        // The condition has been tested first, so a win still returns true from finishLevel(),
        // while the other end screen or 200 seconds without an end return false.
        if (now() > deadline || driver_.sees("text_mc") || driver_.sees("loose_mc")) {
            hold(false);
            return false;
        }
        sights_.push_back(look());
        if (now() - sights_.front().time >= reactionMs) {
            // With a reaction of 300 ms, a sight from 1000 is acted on from 1300. Sights that fall
            // due while she is busy are dropped, not put off.
            if (now() >= busyUntil_) {
                act(sights_.front());
            }
            sights_.pop_front();
        }
        driver_.step();
    }
    hold(false);
    return true;
}

Player::Sight Player::look() {
    Sight sight{.time = now()};
    for (DisplayObject* object : driver_.visibleObjects()) {
        const std::string& name = object->name;
        if (name == "inst_mc") {
            sight.popup = object->asClip()->currentFrame() == 1;
        } else if (name == "inObstacle_mc") {
            const int frame = object->asClip()->currentFrame();
            // More than one walker can be in the list, so one out of sight must not clear what
            // another has set.
            sight.alert |= frame == 2;
            sight.walker |= frame > 2;
        } else if (name == "girl_mc") {
            sight.girlIdle = object->asClip()->currentFrame() == 1;
        } else if (name == "bonus_mc") {
            sight.bonusPhase = true;
        } else if ((name == "bonus1" || name == "bonus2") &&
                   object->asClip()->currentFrame() == 2) {
            sight.prompt = object->localToStage(Point{0, -40});
        }
    }
    return sight;
}

void Player::act(const Sight& sight) {
    if (sight.popup) {
        if (holding != Holding::Never) {
            hold(true);
        }
        return;
    }
    // The prompt is an old sight, so the bonus phase is checked again on the present screen. The
    // finger has to come up before it can tap.
    if (sight.prompt && pranks && driver_.sees("bonus_mc")) {
        hold(false);
        driver_.tap(*sight.prompt);
        busyUntil_ = now() + 600;
        return;
    }
    // After an alert she waits until the walker has come into sight and gone again.
    if (sight.alert) {
        warned_ = true;
        walkerCame_ = false;
    } else if (warned_ && sight.walker) {
        walkerCame_ = true;
    } else if (warned_ && walkerCame_) {
        warned_ = false;
    }
    switch (holding) {
    case Holding::Careful:
        hold(!warned_ && !sight.walker && !sight.bonusPhase);
        break;
    case Holding::Always:
        // After a catch she presses again at once, to go on distracting.
        if (down_ && sight.girlIdle) {
            hold(false);
            busyUntil_ = now() + 100;
        } else {
            hold(!sight.bonusPhase);
        }
        break;
    case Holding::Never:
        break;
    }
}

void Player::hold(bool down) {
    // Holding is asked for on nearly every step, but the game gets a touch only when the state
    // changes.
    if (down == down_) {
        return;
    }
    down_ = down;
    if (down) {
        driver_.press(holdPoint);
    } else {
        driver_.release(holdPoint);
    }
}

} // namespace tv::envybird
