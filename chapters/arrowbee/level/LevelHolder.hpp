#pragma once

#include "runtime/display/Sprite.hpp"

namespace tv::arrowbee {

// Holds a level on the game screen. While the level stands at the shooting view, the holder moves
// it by the level's framing, so that the archer is wholly in the picture and clear of the hub's
// buttons. At full size, as the opening pan starts, the holder stands at the origin, where the
// scene's edges are out of view, and in between it goes along with the zoom. Everything that the
// level reckons, its aim, its arrows, its camera and its limits, is in the holder's coordinates
// and so knows nothing of it.
class LevelHolder : public Sprite {
public:
    LevelHolder(const Ref<Sprite>& level, Point framing);

private:
    void frame();

    Sprite& level_;
    Point framing_;
};

} // namespace tv::arrowbee
