#pragma once

#include "runtime/timeline/MovieClip.hpp"

namespace tv::suppersway {

// The sections' pop-up panel of tutorial hints and warnings. Its frame, whether it is shown, and
// whether it is in view are three things that the sections set apart from each other.
class Popup : public MovieClip {
public:
    explicit Popup(const ClipSource& source);

    // Where it stands when in view, in its section.
    void placeAt(Point home);
    void showFrame(int frame) { gotoAndStop(frame); }
    void show();
    void hide() { visible = false; }
    void bringIntoView();
    void moveOutOfView() { x = outOfView; }
    bool isInView() const { return x == home_.x; }
    // Letting taps pass, only its text and continue label still take them.
    void catchTaps(bool catches);
    // Shows a frame that waits for a tap: a section's intro or a warning.
    void present(int frame);

    static constexpr double outOfView = -4000;
    // At the top of the stage, clear of the panels below it.
    static constexpr Point home{512, 125};

private:
    bool isSeen() const { return visible && isInView(); }
    // It pops in when it comes to be seen.
    void popIn();

    Point home_;
};

} // namespace tv::suppersway
