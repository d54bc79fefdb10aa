#pragma once

#include "chapters/arrowbee/arrows/Arrow.hpp"

namespace tv::arrowbee {

// Ballistic until the tap in flight; from then on it swings round to where the tap was.
class FollowArrow : public BallisticArrow {
public:
    explicit FollowArrow(const Shot& shot);

    void tap(Point point, const HitList& clips) override;

private:
    void move() override;
    void strike(const Collision& collision) override;

    double speed_;
    std::optional<double> heading_;
};

// Homes on a couple, whatever is in the way, and reports the partner that was tapped.
class HeatSeekingArrow1 : public AWB_Arrow {
public:
    HeatSeekingArrow1(Point archer, DisplayObject& couple, std::string partner);

private:
    void move() override;

    Ref<DisplayObject> heatTarget_;
    std::string subTarget_;
};

} // namespace tv::arrowbee
