#pragma once

#include "chapters/arrowbee/arrows/Arrow.hpp"

namespace tv::arrowbee {

// Flies on through everything, and reports a partner on every frame that it spends in one.
class GhostArrow : public BallisticArrow {
public:
    explicit GhostArrow(const Shot& shot)
        : BallisticArrow("GhostArrow", {shot, shot.speed()}, 1800) {}

private:
    void strike(const Collision& collision) override {
        for (const DisplayObject* object : {&collision.first, &collision.second}) {
            if (isPartner(object->name)) {
                colSignal.dispatch(object->name);
            }
        }
    }
};

} // namespace tv::arrowbee
