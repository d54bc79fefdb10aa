#include "chapters/arrowbee/arrows/SteeredArrows.hpp"

#include "chapters/arrowbee/MathHelper.hpp"

namespace tv::arrowbee {
namespace {

constexpr double followCap = 800;
constexpr double followDivisor = 12;
constexpr double heatSpeed = 25;

// A quarter of the shorter way round.
double quarterTurn(double from, double to) {
    return MathHelper::normalized(to - from) / 4;
}

// The speed is shared out between the two axes in proportion to the rotation.
void steer(DisplayObject& arrow, double turn, double speed) {
    arrow.rotation = MathHelper::normalized(arrow.rotation + turn);
    const double vx = speed * (90 - std::abs(arrow.rotation)) / 90;
    arrow.x += vx;
    arrow.y += std::copysign(speed - std::abs(vx), arrow.rotation);
}

} // namespace

FollowArrow::FollowArrow(const Shot& shot)
    : BallisticArrow("FollowArrow", {shot, shot.speed(followCap)}, 1000),
      speed_(shot.speed(followCap)) {}

void FollowArrow::tap(Point point, const HitList& /*clips*/) {
    heading_ = MathHelper::direction(point - position());
}

void FollowArrow::move() {
    if (!heading_) {
        BallisticArrow::move();
        return;
    }
    steer(*this, quarterTurn(rotation, *heading_), speed_ / followDivisor);
    // It stops above the level's own bound, and without speed it never gets to any.
    if (y > 950 || y < -200 || speed_ < followDivisor) {
        removeArrowListens();
        spentSignal.dispatch();
    }
}

void FollowArrow::strike(const Collision& collision) {
    colSignal.dispatch(collision.second.name);
    stopIn(collision);
}

HeatSeekingArrow1::HeatSeekingArrow1(Point archer, DisplayObject& couple, std::string partner)
    : AWB_Arrow("HeatSeekingArrow1"), heatTarget_(couple), subTarget_(std::move(partner)) {
    moveTo(archer);
    rotation = -70;
}

void HeatSeekingArrow1::move() {
    const Point target = parent()->stageToLocal(heatTarget_->localToStage({}));
    steer(*this, std::trunc(quarterTurn(rotation, MathHelper::direction(target - position()))),
          heatSpeed);
    if (hitTestBox(*heatTarget_)) {
        visible = false;
        removeArrowListens();
        colSignal.dispatch(subTarget_);
    }
}

} // namespace tv::arrowbee
