#pragma once

#include "chapters/arrowbee/arrows/Arrow.hpp"

namespace tv::arrowbee {

// Bounces off the registry's walls, the ground and obstacles, and is spent after five bounces.
class RubberArrow : public BallisticArrow {
public:
    explicit RubberArrow(const Shot& shot);

private:
    void move() override;
    void land() override;
    void strike(const Collision& collision) override;

    // Puts it just clear of an upright line, on the side (1 or -1) towards which it then flies.
    void reboundFrom(double wallX, double side);
    void countBounce();

    bool shotLeftward_;
    int bounces_ = 0;
};

} // namespace tv::arrowbee
