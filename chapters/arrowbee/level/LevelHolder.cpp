#include "chapters/arrowbee/level/LevelHolder.hpp"

#include "chapters/arrowbee/level/CameraObj.hpp"

#include <algorithm>

namespace tv::arrowbee {

LevelHolder::LevelHolder(const Ref<Sprite>& level, Point framing)
    : level_(addChild(level)), framing_(framing) {
    on(event::enterFrame, this, &LevelHolder::frame);
    frame();
}

// Runs after the frame's tweens, so the level is never drawn with the holder a frame behind.
void LevelHolder::frame() {
    const double zoom = (1 - level_.scaleX) / (1 - CameraObj::shootingScale);
    moveTo(framing_ * std::clamp(zoom, 0.0, 1.0));
}

} // namespace tv::arrowbee
