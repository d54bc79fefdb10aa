/*
 * Plays a contest over distance: each frame the creep steps closer, and each press shoves him back
 * and lengthens the bar. init hooks up the stage and the frame step, but he stands still while the
 * card shows. The frame step ends the scene by contact or by a full bar. Both endings go through
 * closeAfter, which unhooks the input first and reports completion after a delay.
 */
#include "chapters/dorkbolt/games/PushAway.hpp"

#include "chapters/dorkbolt/shell/Document.hpp"
#include "runtime/Runtime.hpp"

#include <algorithm>

namespace tv::dorkbolt {
namespace {

constexpr double creepSpeed = 1;
constexpr double approachZone = 400;
constexpr double contactDistance = 10;
constexpr double drainStep = 0.08;
constexpr double fullBar = 5.2;
constexpr double barSeconds = 0.25;
constexpr int contactFrame = 100;
constexpr int puckerFrame = 8; // Of his lunge: his lips are farthest out.
constexpr double shooedBack = 260;
constexpr double shooSeconds = 0.5;
constexpr double msAfterPushAway = 200;
constexpr double msAfterContact = 1000;

} // namespace

void PushAway::init(const PushRules& rules, int creepKind) {
    rules_ = rules;
    moving_ = false;
    gotoAndStop(2);
    clip("geek_mc").gotoAndStop(creepKind);
    child("geek_Tuto").visible = ++DKB_DocumentClass::tutorialCounter == 1;
    child("hearts_fly").visible = false;
    child("line_mc").x = rules_.lineX;
    showNearness(1);
    if (showsCard()) {
        creepAnimation().gotoAndStop(1);
    }
    mainStage().on(event::press, this, &PushAway::onDown);
    mainStage().on(event::release, this, &PushAway::onUp);
    on(event::enterFrame, this, &PushAway::geekEvenEnterFrame);
}

void PushAway::geekEvenEnterFrame() {
    if (showsCard()) {
        return;
    }
    child("geek_mc").x -= creepSpeed;
    // A held press stops the drain and keeps the pose, but he still walks closer. At distance 40
    // the pose is frame 60; from 99 up, the clamp in showNearness keeps it at 1.
    if (distance() < approachZone && !moving_) {
        showNearness(contactFrame - distance());
        if (fill().scaleX >= 0) {
            moveBar(-drainStep);
        }
    }
    crumpleParasol();
    // Contact is tested first, so it wins over a bar that fills in the same frame.
    if (distance() < contactDistance) {
        makeContact();
    } else if (fill().scaleX >= fullBar) {
        pushAway();
    }
}

void PushAway::onDown() {
    // One press gives one shove, and the next needs a release in between. A press on the card
    // shoves nobody; its release hides the card.
    if (moving_ || showsCard()) {
        return;
    }
    moving_ = true;
    child("geek_mc").x += rules_.movespeed;
    showNearness(player().currentFrame() - 1);
    moveBar(rules_.barSpeed);
    if (auto* shove = player().find<MovieClip>("shove")) {
        shove->gotoAndPlay(1);
    }
}

void PushAway::onUp() {
    if (showsCard()) {
        child("geek_Tuto").visible = false;
        creepAnimation().play();
    }
    moving_ = false;
}

void PushAway::showNearness(int frame) {
    // The nearer he comes, the later the frame, up to the last.
    player().gotoAndStop(std::clamp(frame, 1, player().totalFrames()));
    face().gotoAndStop(std::clamp(frame, 1, face().totalFrames()));
    crumpleParasol();
}

void PushAway::crumpleParasol() {
    // The frame is the distance itself, so a creep at 30 gives frame 30. The frame step calls this
    // as well, because the distance changes even while the pose is held.
    if (auto* canopy = player().find<MovieClip>("shove.canopy")) {
        canopy->gotoAndStop(std::clamp(distance(), 1, canopy->totalFrames()));
    }
}

int PushAway::distance() const {
    // The sign is kept, so a creep who has passed her is in contact too. A gap of 9.4 rounds to 9
    // and is contact; 9.6 rounds to 10 and is not.
    return static_cast<int>(std::lround(child("geek_mc").x - player().x));
}

// This replaces the running tween, so while he is near, a short tap earns only part of its gain.
void PushAway::moveBar(double by) {
    tween(fill(), barSeconds).scaleX(fill().scaleX + by);
}

void PushAway::makeContact() {
    showNearness(contactFrame);
    creepAnimation().on(event::enterFrame, this, &PushAway::watchForPucker);
    closeAfter(msAfterContact);
}

// He puckers up for a kiss that he never gets: she swats him away.
void PushAway::watchForPucker() {
    MovieClip& creep = creepAnimation();
    if (creep.currentFrame() == puckerFrame) {
        creep.stop();
        // He stays stopped on this frame, so a listener left on would swat him again every frame.
        creep.off(event::enterFrame, this);
        MovieClip& fluster = clip("hearts_fly");
        fluster.visible = true;
        fluster.gotoAndPlay(1);
        DisplayObject& shooed = child("geek_mc");
        tween(shooed, shooSeconds).x(shooed.x + shooedBack);
    }
}

void PushAway::pushAway() {
    face().gotoAndStop(1);
    creepAnimation().stop();
    killTweensOf(fill());
    closeAfter(msAfterPushAway);
}

void PushAway::closeAfter(double ms) {
    off(event::enterFrame, this);
    mainStage().off(event::press, this);
    mainStage().off(event::release, this);
    setTimeout(ms, this, [this] {
        // The scene is back on its first frame before the event goes out, on which Runner resumes
        // the run.
        gotoAndStop(1);
        dispatchEvent(event::complete);
    });
}

} // namespace tv::dorkbolt
