/*
 * Runs a level on three clocks: the frame event, the stage's pointer events and a one-second
 * referee timer. A release or a tap on a couple fixes the shot in beginDraw(), and onLoop() looses
 * the arrow once the archer lets go. While it flies, trackArrow() and CheckForCollision() report
 * to the referee, and onRefereeTick() carries out the verdict. isArrowAllowed_ is the gate between
 * turns: it closes at the draw and opens again when the camera has returned.
 */
#include "chapters/arrowbee/level/SuperLevel.hpp"

#include "runtime/display/Stage.hpp"

#include <numeric>

namespace tv::arrowbee {
namespace {

void initvalues(const LevelSetup& setup) {
    VarRegistry::leftXLimit = setup.leftXLimit;
    VarRegistry::rightXLimit = setup.rightXLimit;
    VarRegistry::rubberArrowRXLimit = setup.rubberArrowRXLimit;
    VarRegistry::boxNumber = setup.boxNumbers;
    // The limit is the sum over the boxes, so counts of 3, 2 and 1 allow six arrows.
    VarRegistry::arrowLimit = std::reduce(setup.boxNumbers.begin(), setup.boxNumbers.end());
}

} // namespace

// The order in which the members are declared also stacks the children: the layers of traces_ are
// added before the archer and so lie beneath him.
SuperLevel::SuperLevel(const LevelSetup& setup)
    : MovieClip("AWB_Level" + std::to_string(setup.number)), couples_(*this, setup),
      referee_(setup.coupleTime), camera_(addChild(make<CameraObj>(*this, setup))), traces_(*this),
      archer_(addChild(make<Archer>(setup))), panning_(*this) {
    initvalues(setup);
    camera_.openedSignal.add(this, &SuperLevel::onOpened);
    camera_.returnedSignal.add(this, [this] { isArrowAllowed_ = true; });
    camera_.startPos();

    couples_.tapSignal.add(this, &SuperLevel::onCoupleClick);
    archer_.on(event::press, this, [this] { isAiming_ = true; });
    mainStage().setFocus(this);
    mainStage().on(event::press, this, &SuperLevel::onStagePress);
    mainStage().on(event::move, this, &SuperLevel::onStageMove);
    mainStage().on(event::release, this, &SuperLevel::onStageClick);
    on(event::enterFrame, this, &SuperLevel::onLoop);
    refereeTimer_.on(event::timer, this, &SuperLevel::onRefereeTick);
    refereeTimer_.start();
}

void SuperLevel::onOpened() {
    panning_.showHint(true);
    // The pop-up flag only asks the next onLoop() to send one "show".
    isArrowAllowed_ = isPopUpShown_ = true;
}

void SuperLevel::onLoop() {
    // The inventory leaves the player's choice in the registry, so a new selection counts from the
    // next frame on.
    arrowNumber_ = VarRegistry::currentArrowNumber;
    archer_.nock(arrowNumber_);
    if (std::exchange(isPopUpShown_, false)) {
        arrowSignal.dispatch("show");
    }
    hideHudSignal.dispatch(isArrowAllowed_ ? "Show" : "Hide");
    aim();
    if (archer_.isLettingGo()) {
        shoot();
    }
    if (isTracking_) {
        trackArrow();
    }
}

// Also done on each move and on the release, so that preview and shot never lag the pointer.
void SuperLevel::aim() {
    if (!isArrowAllowed_) {
        return;
    }
    // A heat-seeking arrow is sent by tapping a couple instead of by aiming, so the couples take
    // taps and the preview is hidden.
    const bool seeksHeat = arrowNumber_ == ArrowKind::HeatSeeking;
    couples_.setTappable(seeksHeat);
    traces_.showPreview(!seeksHeat);
    if (seeksHeat) {
        archer_.aimLevel();
        return;
    }
    archer_.aimAt(pointer());
    if (isAiming_) {
        traces_.drawPreview(archer_.shotTowards(pointer()));
    }
}

// The archer has heard a press on himself before the stage does.
void SuperLevel::onStagePress() {
    if (!isAiming_) {
        panning_.begin();
    }
}

void SuperLevel::onStageMove() {
    if (isAiming_) {
        aim();
    }
}

// Only the end of a drag from the archer shoots: a swipe or a tap on the inventory must not spend
// an arrow because the archer was touched some time before.
void SuperLevel::onStageClick() {
    panning_.end();
    traces_.clearPreview();
    if (isTracking_ && std::exchange(canClick_, false)) {
        currentArrow_->tap(pointer(), couples_.hitList());
    }
    // The flag is cleared on every release, whatever the arrow, so that no press on the archer
    // lasts into a later one.
    if (!std::exchange(isAiming_, false) || arrowNumber_ == ArrowKind::HeatSeeking) {
        return;
    }
    if (arrowNumber_ != ArrowKind::None) {
        arrowSignal.dispatch("hide");
        beginDraw();
    } else if (isArrowAllowed_) {
        arrowSignal.dispatch("show");
    }
}

void SuperLevel::onCoupleClick(const std::string& partner) {
    heatTarget_ = {couples_.coupleOf(partner), partner};
    beginDraw();
}

// The pointer is taken now: a mouse has moved on by the time the arrow leaves.
void SuperLevel::beginDraw() {
    if (!isArrowAllowed_) {
        return;
    }
    // This must come before the gate closes, since aim() does nothing once isArrowAllowed_ is
    // false. It can also make the couples tappable, which is why they are switched off after it.
    aim();
    shot_ = archer_.shotTowards(pointer());
    isArrowAllowed_ = false;
    couples_.setTappable(false);
    traces_.beginTrail();
    archer_.takePose(Archer::Pose::Drawing);
    archer_.nock(arrowNumber_);
}

void SuperLevel::shoot() {
    archer_.takePose(Archer::Pose::Loosed);
    ++arrowUsed_;
    AWB_Arrow& arrow = addChild(makeArrow(arrowNumber_, shot_, heatTarget_));
    arrow.CollisionCheck(couples_.hitList());
    arrow.colSignal.add(this, &SuperLevel::CheckForCollision);
    arrow.spentSignal.add(this, [this] { referee_.arrowSpent(); });
    currentArrow_ = arrow;
    // The inventory takes isArrowShot back to false when it has set up its boxes again.
    isTracking_ = canClick_ = VarRegistry::isArrowShot = true;
}

void SuperLevel::trackArrow() {
    DisplayObject& tracked = currentArrow_->tracked();
    traces_.track(tracked.position());
    // The camera does not follow an arrow to the left of the level's own origin.
    if (tracked.x > 0) {
        camera_.focusObject = tracked;
    }
    if (currentArrow_->isOutOfScene()) {
        traces_.clearHearts();
        canClick_ = false;
        // A rubber arrow comes back, and ends by its bounces.
        if (arrowNumber_ != ArrowKind::Rubber) {
            // This may repeat on each frame until a tick stops the tracking; it only sets a flag,
            // so the miss counts once.
            referee_.arrowSpent();
        }
    }
}

void SuperLevel::CheckForCollision(const std::string& struck) {
    traces_.clearHearts();
    if (isPartner(struck)) {
        // An override may change the referee's coupleTime here, as level 3 does, and the next tick
        // already measures against the new value.
        CoupleActions(struck);
        isTracking_ = false;
        referee_.coupleStruck();
    } else {
        referee_.arrowSpent();
    }
}

void SuperLevel::CoupleActions(const std::string& partner) {
    couples_.strike(partner);
}

void SuperLevel::onRefereeTick() {
    using Call = Referee::Call;
    // arrowUsed_ went up at the shot, so with a limit of six this is true during the sixth arrow's
    // turn.
    const Call call = referee_.tick(couples_.areAllStruck(), arrowUsed_ == VarRegistry::arrowLimit);
    if (call == Call::PlayOn) {
        return;
    }
    isTracking_ = false;
    // The arrow stays on the level for now; the next tick gives NextArrow and removes it.
    if (call == Call::Missed) {
        return;
    }
    if (call != Call::LostByMiss) {
        VarRegistry::DecrementArrows();
    }
    removeArrow();
    if (call != Call::NextArrow) {
        // Listeners go before the signal, because its handlers take the level off the screen or
        // open the end screen, and no later tick may report a second result.
        removeListens();
        (call == Call::Won ? winSignal : loseSignal).dispatch();
    }
}

void SuperLevel::removeArrow() {
    currentArrow_->vanish();
    traces_.clearHearts();
    traces_.showTrail();
    archer_.takePose(Archer::Pose::Idle);
    // The next shot has to wait for this: returnedSignal is what sets isArrowAllowed_ again.
    camera_.backToOriginalPosition();
}

void SuperLevel::removeListens() {
    off(event::enterFrame, this);
    refereeTimer_.stop();
    for (const std::string_view type : {event::press, event::move, event::release}) {
        mainStage().off(type, this);
    }
}

} // namespace tv::arrowbee
