#pragma once

#include "chapters/arrowbee/level/LevelTable.hpp"
#include "runtime/core/Signal.hpp"
#include "runtime/display/Sprite.hpp"

namespace tv {
class Tween;
}

namespace tv::arrowbee {

// An empty child of the level that moves the level: the opening pan, the following of an arrow,
// and the return. Its tweens end with the level.
class CameraObj : public Sprite {
public:
    // Of the level at the shooting view, where it also stands at the origin.
    static constexpr double shootingScale = 0.6;

    CameraObj(Sprite& level, const LevelSetup& setup);

    // The level's new kind of arrow is to be announced; once in a visit to the chapter.
    Signal okSignal;
    // The shooting view is reached, from the opening pan and from a return.
    Signal openedSignal;
    Signal returnedSignal;

    // Followed until the return.
    Weak<DisplayObject> focusObject;

    void startPos();
    void backToOriginalPosition();

private:
    void runPanStep(std::size_t index);
    void endOpeningPan();
    void follow();
    Tween& moveToShootingView(double seconds);

    Sprite& level_;
    const LevelSetup& setup_;
};

} // namespace tv::arrowbee
