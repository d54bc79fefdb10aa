/*
 * Moves the two kinds of watcher through a turn. An onlooker goes by states, coming in, looking
 * around and going out, and catches only in the middle one; the passer-by moves her clip across
 * and catches inside a zone. A catch does not end the turn: the watcher is done only when step()
 * gives HasLeft.
 */
#include "chapters/dozelip/play/Watcher.hpp"

#include <algorithm>

namespace tv::dozelip {
namespace {

// Indexed by State, so the order has to be that of its enumerators.
constexpr std::array stateLabels{"IDLE", "COMING_IN_ANIM", "LOOK_AROUND_ANIM", "CAUGHT_ANIM",
                                 "GOING_OUT_ANIM"};
constexpr int lookAroundTimer = 100;

MovieClip& markOf(MovieClip& game, int number) {
    return game.clip("ex" + std::to_string(number) + "_mc");
}

} // namespace

Watcher::Watcher(MovieClip& mark, std::string_view shout) : mark_(mark), shout_(shout) {
    mark_.visible = false;
}

void Watcher::enter() {
    mark_.visible = true;
    mark_.gotoAndPlay(2);
    appear();
}

Onlooker::Onlooker(MovieClip& game, int number, std::string_view shout)
    : Watcher(markOf(game, number), shout),
      clip_(game.clip("enemy" + std::to_string(number) + "Mc")) {}

void Onlooker::setState(State state) {
    currentState_ = state;
    clip_.gotoAndStop(stateLabels.at(static_cast<std::size_t>(state)));
}

Watcher::Step Onlooker::step(bool coupleIsKissing) {
    if (currentState_ == State::LookingAround) {
        return lookAround(coupleIsKissing);
    }
    if (currentState_ == State::ComingIn && hurry_ > 0) {
        // It jumps once its window has begun to open, so that the window still makes its sound,
        // and it never comes quicker than a quick hand can let go.
        constexpr int fewestFramesLeft = 3;
        MovieClip& coming = clip_.clip("currentMc");
        // With a hurry_ of 5 and a clip of 30 frames the jump goes to frame 7, and with 40 to
        // frame 27. In a clip of 5 frames or fewer the target is at most 2, and there is no jump.
        const int to = std::min(2 + hurry_, coming.totalFrames() - fewestFramesLeft);
        if (coming.currentFrame() == 2 && to > 2) {
            coming.gotoAndPlay(to);
        }
    }
    if (currentState_ == State::ComingIn && phaseIsOver()) {
        // A look lasts 101 to 150 ticks.
        timer_ = lookAroundTimer + randomInt(1, 50);
        setState(State::LookingAround);
    } else if (currentState_ == State::GoingOut && phaseIsOver()) {
        setState(State::Idle);
        return Step::HasLeft;
    }
    return Step::Stays;
}

// An onlooker catches only while looking, from the first tick of the look to the last.
Watcher::Step Onlooker::lookAround(bool coupleIsKissing) {
    --timer_;
    if (coupleIsKissing) {
        setState(State::Caught);
        return Step::Catches;
    }
    if (timer_ <= 0) {
        setState(State::GoingOut);
    }
    return Step::Stays;
}

PasserBy::PasserBy(MovieClip& game, const Level& level)
    : Watcher(markOf(game, 0), level.passerByShout), clip_(game.clip("vipLadyMc")),
      walk_(level.walk) {}

void PasserBy::appear() {
    clip_.x = walk_.start;
    moveOn();
}

Watcher::Step PasserBy::step(bool coupleIsKissing) {
    clip_.x += walk_.step;
    // She has been moved already and is tested where she now stands; the zone's two edges
    // themselves do not count.
    if (coupleIsKissing && walk_.zoneFrom < clip_.x && clip_.x < walk_.zoneTo) {
        clip_.gotoAndStop("CAUGHT_ANIM");
        return Step::Catches;
    }
    // The sign of the step tells which way she walks: with a negative one she has left once x is
    // below the exit.
    if (walk_.step > 0 ? clip_.x > walk_.exit : clip_.x < walk_.exit) {
        clip_.gotoAndStop("IDLE");
        return Step::HasLeft;
    }
    return Step::Stays;
}

} // namespace tv::dozelip
