#include "chapters/arrowbee/level/Archer.hpp"

#include "chapters/arrowbee/MathHelper.hpp"

namespace tv::arrowbee {
namespace {

// How much of the aim the body takes back, so that it only leans while the bow turns.
constexpr double uprightness = 0.6;

} // namespace

Archer::Archer(const LevelSetup& setup) : MovieClip("archer"), facesLeft_(setup.facesLeft) {
    name = "archer";
    handCursor = true;
    moveTo(setup.archer);
    scaleY = facesLeft_ ? -1 : 1;
    aimLevel();
}

void Archer::aimAt(Point point) {
    turnTo(facesLeft_ ? MathHelper::getRotationAngle2(position(), point)
                      : MathHelper::getRotationAngle(position(), point));
}

void Archer::aimLevel() {
    turnTo(facesLeft_ ? 180 : 0);
}

void Archer::turnTo(double angle) {
    rotation = angle;
    const double dip = facesLeft_ ? MathHelper::normalized(180 - angle) : angle;
    child("body").rotation = -uprightness * dip;
}

// Wings and bow are left out of the width: it must not change with every flap.
Shot Archer::shotTowards(Point point) const {
    return {.archer = position(),
            .archerWidth = child("body.girth").width(),
            .angle = rotation,
            .pointer = point};
}

void Archer::takePose(Pose pose) {
    gotoAndStop(static_cast<int>(pose));
}

void Archer::nock(ArrowKind kind) {
    if (auto* arrow = find<MovieClip>("bow.nocked"); arrow != nullptr && kind != ArrowKind::None) {
        arrow->gotoAndStop(static_cast<int>(kind));
    }
}

bool Archer::isLettingGo() const {
    return currentFrame() == static_cast<int>(Pose::Drawing) && clip("bow").isOnLastFrame();
}

} // namespace tv::arrowbee
