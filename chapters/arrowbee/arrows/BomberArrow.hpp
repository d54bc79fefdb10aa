#pragma once

#include "chapters/arrowbee/arrows/Arrow.hpp"

namespace tv::arrowbee {

// A blast area, which reports every partner inside it on every frame.
class HitBomb : public MovieClip {
public:
    explicit HitBomb(HitList clips);

    Signal bombSignal;

private:
    void onFrame();

    HitList colG_;
};

// Passes people by, and bursts on an obstacle or on the ground. It reports for its blast area.
class BomberArrow : public BallisticArrow {
public:
    explicit BomberArrow(const Shot& shot);

    // Takes its blast area along, and leaves no puff.
    void vanish() override;

private:
    void strike(const Collision& collision) override;
    void land() override;

    Weak<HitBomb> hitbomb_;
};

} // namespace tv::arrowbee
