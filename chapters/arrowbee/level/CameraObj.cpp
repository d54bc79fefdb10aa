/*
 * Moves the level by tweens. startPos() plays the opening pan, each step starting the next as it
 * ends, and then zooms to the shooting view. While focusObject is set, follow() scrolls after it
 * each frame, until backToOriginalPosition() lets go and returns.
 */
#include "chapters/arrowbee/level/CameraObj.hpp"

#include "runtime/display/Stage.hpp"
#include "runtime/time/Tween.hpp"

#include <algorithm>

namespace tv::arrowbee {
namespace {

constexpr double zoomSeconds = 2;
constexpr double followSeconds = 2;
constexpr double returnSeconds = 1;

// True the first time that it is asked about a kind.
bool unlocks(ArrowKind kind) {
    return (kind == ArrowKind::Double && !std::exchange(VarRegistry::isDoubleUnlocked, true)) ||
           (kind == ArrowKind::Ghost && !std::exchange(VarRegistry::isGhostUnlocked, true));
}

} // namespace

CameraObj::CameraObj(Sprite& level, const LevelSetup& setup) : level_(level), setup_(setup) {
    on(event::enterFrame, this, &CameraObj::follow);
}

void CameraObj::startPos() {
    level_.moveTo(setup_.start);
    runPanStep(0);
}

void CameraObj::runPanStep(std::size_t index) {
    if (index == setup_.openingPan.size()) {
        moveToShootingView(zoomSeconds).onComplete(this, &CameraObj::endOpeningPan);
        return;
    }
    const PanStep& step = setup_.openingPan[index];
    Tween& move = tween(level_, step.seconds);
    // An axis without a value stays put, so a step with seconds alone is a pause.
    if (step.x) {
        move.x(*step.x);
    }
    if (step.y) {
        move.y(*step.y);
    }
    move.onComplete(this, [this, index] { runPanStep(index + 1); });
}

void CameraObj::endOpeningPan() {
    if (unlocks(setup_.announces)) {
        okSignal.dispatch();
    }
    openedSignal.dispatch();
}

// Each frame's tween replaces the last, so the level eases after a target that keeps moving.
void CameraObj::follow() {
    if (!focusObject) {
        return;
    }
    tween(level_, followSeconds).x(stageWidth - focusObject->x).onUpdate(this, [this] {
        // The level moves left to show what lies to the right, so rightXLimit is the lower bound
        // and must not exceed leftXLimit: between 0 and 250, a tweened -30 is held at 0.
        level_.x = std::clamp(level_.x, VarRegistry::rightXLimit, VarRegistry::leftXLimit);
    });
}

void CameraObj::backToOriginalPosition() {
    // Without this the next frame's follow() would replace the tween that leads back.
    focusObject = nullptr;
    moveToShootingView(returnSeconds).onComplete(this, [this] { returnedSignal.dispatch(); });
}

Tween& CameraObj::moveToShootingView(double seconds) {
    return tween(level_, seconds).x(0).y(0).scale(shootingScale);
}

} // namespace tv::arrowbee
