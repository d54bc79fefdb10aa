#pragma once

#include "runtime/display/Sprite.hpp"

namespace tv {

constexpr double stageWidth = 1024;
constexpr double stageHeight = 768;
constexpr double defaultFrameRate = 24;

// The root of a display tree. A press on nothing at all has the stage as its target.
class Stage : public Sprite {
public:
    explicit Stage(Scope& scope = thisScope());

    // The whole app's. At 0 frame ticks stop; timers, input and repainting go on.
    double frameRate() const;
    void setFrameRate(double framesPerSecond);

    // Typing goes to the focus if that is an input field. Sends focusOut and focusIn.
    DisplayObject* focus() const;
    void setFocus(DisplayObject* object);

    // What a chapter may ask of the stage. On the desktop these are how it always behaves: no
    // rectangle marks the focus, Tab does not move it, and all of the stage is shown.
    bool focusRect = false;
    bool tabChildren = false;
    bool showAll = true;
};

// The app's stage, for code that is not on it.
Stage& mainStage();

} // namespace tv
