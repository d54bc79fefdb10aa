#pragma once

#include "chapters/arrowbee/arrows/Arrow.hpp"

namespace tv::arrowbee {

// One half of a double arrow.
class DoubleArrow : public BallisticArrow {
public:
    explicit DoubleArrow(const Flight& flight);

    void showAlone();

private:
    void strike(const Collision& collision) override;
};

// Holds the halves, and reports for both. It stays at the level's origin, so that they move in
// level coordinates.
class DoubleArrowImp : public AWB_Arrow {
public:
    explicit DoubleArrowImp(const Shot& shot);

    void CollisionCheck(const HitList& clips) override { d_arrow.CollisionCheck(clips); }
    // Splits off the second half, which starts afresh at a little more than the launch speed.
    void tap(Point point, const HitList& clips) override;
    DisplayObject& tracked() override { return d_arrow; }
    bool isOutOfScene() const override { return d_arrow.y > 999; }

private:
    DoubleArrow& addHalf(const Flight& flight);

    double speed_;
    DoubleArrow& d_arrow;
};

} // namespace tv::arrowbee
