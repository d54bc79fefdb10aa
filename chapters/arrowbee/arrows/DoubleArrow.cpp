/*
 * Flies two halves inside a motionless holder: the first leaves with the shot, the second branches
 * off it at the tap, and addHalf() links the strikes of each to the holder's colSignal.
 */
#include "chapters/arrowbee/arrows/DoubleArrow.hpp"

#include "kit/sound/SoundManager.hpp"

namespace tv::arrowbee {
namespace {

constexpr int aloneFrame = 2;
constexpr double splitAngle = -10;
constexpr double splitBoost = 10;

} // namespace

DoubleArrow::DoubleArrow(const Flight& flight) : BallisticArrow("DoubleArrow", flight, 1100) {}

void DoubleArrow::showAlone() {
    if (isFlying()) {
        gotoAndStop(aloneFrame);
    }
}

void DoubleArrow::strike(const Collision& collision) {
    colSignal.dispatch(collision.second.name);
    if (collision.involvesObstacle() || collision.second.isNamed()) {
        stopIn(collision);
    }
}

// speed_ is declared ahead of d_arrow, so it is set when addHalf() is given it.
DoubleArrowImp::DoubleArrowImp(const Shot& shot)
    : AWB_Arrow("DoubleArrowImp"), speed_(shot.speed()), d_arrow(addHalf({shot, speed_})) {}

void DoubleArrowImp::tap(Point /*point*/, const HitList& clips) {
    d_arrow.showAlone();
    // From a rotation of 5 and a launch speed of 500 the new half leaves at -5 and 510, which the
    // divisor of 17 makes 30 units a frame.
    DoubleArrow& d_arrow2 = addHalf({d_arrow.position(), d_arrow.width() / 2,
                                     d_arrow.rotation + splitAngle, speed_ + splitBoost});
    d_arrow2.showAlone();
    // The holder's CollisionCheck() reaches the first half alone, so this one needs its list here.
    d_arrow2.CollisionCheck(clips);
    kit::sounds().playSound("AWB_arrow_split", false);
}

DoubleArrow& DoubleArrowImp::addHalf(const Flight& flight) {
    DoubleArrow& half = addChild(make<DoubleArrow>(flight));
    half.colSignal.add(this, [this](const std::string& struck) { colSignal.dispatch(struck); });
    return half;
}

} // namespace tv::arrowbee
