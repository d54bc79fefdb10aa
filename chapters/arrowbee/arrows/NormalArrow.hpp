#pragma once

#include "chapters/arrowbee/arrows/Arrow.hpp"

namespace tv::arrowbee {

// Stops at the first thing that it strikes.
class NormalArrow : public BallisticArrow {
public:
    // How far from the archer it starts.
    static constexpr double reach = 74;

    explicit NormalArrow(const Shot& shot) : BallisticArrow("NormalArrow", launch(shot), 1100) {}

    static Flight launch(const Shot& shot) {
        return {shot.archer, reach, shot.angle, shot.speed()};
    }

private:
    void strike(const Collision& collision) override {
        colSignal.dispatch(collision.second.name);
        stopIn(collision);
    }
};

} // namespace tv::arrowbee
