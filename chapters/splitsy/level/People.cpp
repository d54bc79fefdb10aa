/*
 * Drives the men and the girlfriends of a park, from the level's tick and from named events that
 * their animations send. A man walks in, sits and fills his meter while his heart is held; once it
 * is full he leaves with his girl and counts towards the level's quota. She goes through watching,
 * looking away and turning back, and catches him if his eyeContact is set when she tests. The
 * level ticks each man before his girl, so a man who has just left is no longer looking when her
 * turn comes.
 */
#include "chapters/splitsy/level/People.hpp"

#include "chapters/splitsy/level/Level_SPX.hpp"
#include "chapters/splitsy/shell/DocumentClass_SPX.hpp"
#include "kit/sound/SoundManager.hpp"
#include "runtime/Runtime.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace tv::splitsy {
namespace {

constexpr int menEnter = 36;
// The black, the red and the cream man walk off in so many ticks.
constexpr std::array<int, 3> menLeave{30, 36, 24};
constexpr double full = 0.99;
// From empty, a full meter takes about 198 ticks of looking, or 8 seconds at 25 ticks a second.
constexpr double gain = 0.005;
// The main girl notices his look when his meter shows this much.
constexpr int lookedAt = 5;

} // namespace

Man_SPX::Man_SPX(const ClipSource& source) : MovieClip(source) {
    on("kissHer", this, &Man_SPX::onKiss);
    on("settle", this, &Man_SPX::onSettle);
    on("lookAgain", this, &Man_SPX::onLookAgain);
}

Level_SPX* Man_SPX::level() const {
    return ancestor<Level_SPX>();
}

void Man_SPX::tick(Level_SPX& level) {
    if (left_) {
        // Testing for equality makes the moves below happen on one tick only; for a man who stays
        // away, the count just runs on. Couple 2, for instance, has 36 ticks to walk off.
        if (++leftFor_ == menLeave.at(couple - 1)) {
            level.backToMyDepth(*this, *girl);
            level.couplePosition(*this, *girl);
            // Only a level that has not yet let in all its couples sees him back.
            if (level.countCouple < level.assignCount) {
                // With active_ off and ticks_ at 0 he goes through the walk-in again, now at the
                // bench that couplePosition gave him.
                left_ = false;
                active_ = false;
                leftFor_ = 0;
                ticks_ = 0;
                value = 0;
                gotoAndStop(1);
            }
        }
        return;
    }
    if (!active_) {
        if (ticks_++ == 0) {
            level.changeDepth(*this, *girl);
        }
        if (ticks_ >= menEnter) {
            level.backToMyDepth(*this, *girl);
            becomeActive(level);
        }
        return;
    }
    // Walking in and out go on through a pause, as both have returned above; only the meter and
    // his poses wait.
    if (DocumentClass_SPX::getInstance().isPause) {
        return;
    }
    // A frame that one of his animations sent him to shows until the next tick.
    const bool sent = std::exchange(sent_, false);
    if (eyeContact && value <= full) {
        if (!sent) {
            gotoAndStop("lookatgirl");
        }
        value += gain;
        xScale = static_cast<int>(std::floor(value * 100 + 0.5));
        child("bar_mc.fill_mc").scaleX = value;
        level.showContact(con, xScale);
        if (xScale == lookedAt) {
            level.mainGirlLooks(2);
        }
    } else if (value >= full) {
        // A full meter is enough here, whether or not the heart is still held.
        leave(level);
    } else {
        level.showContact(con, 1);
        if (!sent) {
            gotoAndStop("sit");
        }
    }
}

void Man_SPX::empty() {
    value = 0;
    xScale = 0;
    child("bar_mc.fill_mc").scaleX = 0;
}

// Each time he comes to frame 2, his meter wakes anew.
void Man_SPX::becomeActive(Level_SPX& level) {
    active_ = true;
    gotoAndStop(2);
    // value is left alone, so a man who settles again goes on from where his meter stood.
    xScale = 0;
    child("bar_mc").visible = true;
    ++level.countCouple;
    Sprite& heart = child<Sprite>("bar_mc.heartMc");
    heart.handCursor = true;
    heart.on(event::press, this, &Man_SPX::onPress);
    mainStage().on(event::release, this, &Man_SPX::onRelease);
}

void Man_SPX::onPress() {
    Level_SPX* level = this->level();
    if (!DocumentClass_SPX::getInstance().isPause && value <= full && currentFrame() != kissing) {
        eyeContact = true;
        if (level != nullptr) {
            level->showContact(con, 2);
        }
    }
    // The tutorial is told of the press even if a pause or a kiss has refused the eye contact.
    if (level != nullptr && couple == 3) {
        level->creamPressed();
    }
    child<MovieClip>("bar_mc.heartMc").gotoAndStop(2);
}

void Man_SPX::onRelease() {
    if (stage() == nullptr) {
        return;
    }
    eyeContact = false;
    child<MovieClip>("bar_mc.heartMc").gotoAndStop(1);
    if (Level_SPX* level = this->level()) {
        level->mainGirlLooks(3);
    }
}

void Man_SPX::onKiss() {
    if (Level_SPX* level = this->level(); level != nullptr && active_ && !left_) {
        gotoAndStop("kiss");
        level->showContact(con, 1);
        sent_ = true;
    }
}

void Man_SPX::onSettle() {
    if (Level_SPX* level = this->level(); level != nullptr && active_ && !left_) {
        becomeActive(*level);
        sent_ = true;
    }
}

void Man_SPX::onLookAgain() {
    if (active_ && !left_) {
        gotoAndStop("lookatgirl");
    }
}

void Man_SPX::leave(Level_SPX& level) {
    left_ = true;
    eyeContact = false;
    // Both listeners come off here; the release one sits on the stage and would go on firing for a
    // man who has left.
    child("bar_mc.heartMc").off(event::press, this);
    mainStage().off(event::release, this);
    child("bar_mc").visible = false;
    ++level.couples;
    // The black man leaves his heart hanging over the bench.
    level.showContact(con, couple == 1 ? std::max(xScale, 1) : 1);
    gotoAndPlay("go");
    kit::sounds().playSound("whoosh_SPX", false);
    level.coupleLeaves(couple);
    level.changeDepth(*this, *girl);
}

Girl_SPX::Girl_SPX(const ClipSource& source) : MovieClip(source) {
    on("watchHim", this, &Girl_SPX::onWatchHim);
    on("watched", this, &Girl_SPX::onWatched);
    on("markUp", this, &Girl_SPX::onMarkUp);
    on("turnBack", this, &Girl_SPX::onTurnBack);
    on("watchAgain", this, &Girl_SPX::onWatchAgain);
    on("gone", this, &Girl_SPX::onGone);
}

void Girl_SPX::enter(State state) {
    state_ = state;
    count_ = 0;
    // A state entered from outside her own tick, by an event or by the level, sits out the next
    // tick. One entered inside tick needs no such wait, since its counting starts with the
    // following tick anyway.
    fresh_ = !ticking_;
    held_ = false;
    child("exclamation_mc").visible = false;
    switch (state) {
    case State::Entering:
        gotoAndStop(1);
        break;
    case State::Watching:
        gotoAndStop(2);
        break;
    case State::Away:
        gotoAndStop("sidelook");
        break;
    case State::Turning:
        gotoAndStop(std::string(cycle->turnLabel));
        break;
    case State::Idle:
        gotoAndStop("idle");
        break;
    case State::Gone:
        gotoAndStop("go");
        break;
    }
}

void Girl_SPX::go() {
    enter(State::Gone);
}

void Girl_SPX::lookAway() {
    enter(State::Away);
}

void Girl_SPX::playOn() {
    // enter clears held_, so a girl sent to another state in the meantime is not set playing here.
    if (std::exchange(held_, false) && state_ == State::Away) {
        motion()->play();
    }
}

void Girl_SPX::tick() {
    if (std::exchange(fresh_, false)) {
        return;
    }
    ticking_ = true;
    if (state_ == State::Watching) {
        const bool staring = cycle->watchesThroughTutorial && DocumentClass_SPX::tutorial;
        // She tests on the first tick of watching. While staring, count_ stays at 0, so she tests
        // on each tick and does not turn away by count. Outside the tutorial, the blue girl turns
        // away on her 50th counted tick.
        if (count_ == 0) {
            test();
        }
        if (!staring) {
            ++count_;
        }
        // A watching of 0 means no countdown: the green girl leaves this state through onWatched
        // instead.
        if (cycle->watching > 0 && count_ >= cycle->watching) {
            enter(State::Away);
        }
    } else if (state_ == State::Turning) {
        const int frame = motion()->currentFrame();
        if (frame >= cycle->testsFrom && frame <= cycle->testsTo) {
            test();
        }
    }
    ticking_ = false;
}

void Girl_SPX::onWatchHim() {
    if (state_ == State::Entering) {
        enter(State::Watching);
    }
}

// The green girl's watching runs its course and stops; she turns away only outside the tutorial.
void Girl_SPX::onWatched() {
    if (state_ == State::Watching && !DocumentClass_SPX::tutorial) {
        enter(State::Away);
    }
}

void Girl_SPX::onMarkUp() {
    if (state_ != State::Away) {
        return;
    }
    child("exclamation_mc").visible = true;
    // She is held for one mark only; heldOnce_ is set when the tests before it pass, so later
    // marks let her play on.
    if (cycle->holdsForTutorial && DocumentClass_SPX::tutorial && !std::exchange(heldOnce_, true)) {
        if (Level_SPX* level = ancestor<Level_SPX>()) {
            held_ = true;
            motion()->stop();
            level->showMarkPage();
        }
    }
}

void Girl_SPX::onTurnBack() {
    if (state_ == State::Away) {
        enter(State::Turning);
    }
}

// Her turn-back's last frame may still be one on which she looks.
void Girl_SPX::onWatchAgain() {
    if (state_ == State::Turning) {
        if (cycle->testsTo >= motion()->currentFrame()) {
            test();
        }
        // Entered after the test, because test empties the man's meter only while the state is
        // still Turning.
        enter(cycle->lingers ? State::Idle : State::Watching);
    } else if (state_ == State::Idle) {
        enter(State::Watching);
    }
}

void Girl_SPX::onGone() {
    if (Level_SPX* level = ancestor<Level_SPX>();
        level != nullptr && state_ == State::Gone && level->countCouple < level->assignCount) {
        enter(State::Entering);
    }
}

void Girl_SPX::test() {
    Level_SPX* level = ancestor<Level_SPX>();
    if (level == nullptr || man == nullptr || !man->eyeContact) {
        return;
    }
    // Cleared at once, so one held look costs one life. The blue girl tests on frames 11 to 40 of
    // her turn, and after a catch the remaining tests find no look unless the heart is pressed
    // again.
    man->eyeContact = false;
    if (state_ == State::Turning && cycle->emptiesMeter) {
        man->empty();
    }
    child<MovieClip>("caught_mc").gotoAndPlay(2);
    level->caught();
}

} // namespace tv::splitsy
