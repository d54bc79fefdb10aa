#pragma once

#include "chapters/arrowbee/arrows/Flight.hpp"
#include "runtime/display/ParticleEmitter.hpp"
#include "runtime/display/Shape.hpp"

namespace tv::arrowbee {

// The three layers that trace a flight on a level: the preview of the next shot, the dots of the
// last one, and the hearts behind the arrow in the air.
class Traces {
public:
    explicit Traces(Sprite& level);

    // The first frames of a normal arrow's flight.
    void drawPreview(const Shot& shot);
    void clearPreview();
    void showPreview(bool shown) { preview_.visible = shown; }

    // The dots gather unseen, and show when the arrow is gone.
    void beginTrail();
    void track(Point arrow);
    void clearHearts() { emitter_.clear(); }
    void showTrail() { trail_.visible = true; }

private:
    Shape& preview_;
    Shape& trail_;
    ParticleEmitter emitter_;
    std::optional<Shot> previewed_;
};

} // namespace tv::arrowbee
