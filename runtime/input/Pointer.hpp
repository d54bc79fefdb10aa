#pragma once

#include "runtime/display/DisplayObject.hpp"
#include "runtime/input/Drag.hpp"

namespace tv {

// Turns what the finger does into events on display objects. The target is the topmost thing with
// paint under the finger: unnamed art counts as the nearest named object around it.
class Pointer {
public:
    // Top first. A layer is passed over where it has nothing; the last takes what is left.
    explicit Pointer(std::vector<DisplayObject*> layers) : layers_(std::move(layers)) {}

    void moveTo(Point point);
    // `clicks` counts the presses of a double click. Its second press, and any after it, reach
    // only what took the first; elsewhere they and their releases reach nothing. So a click that
    // closes or changes a screen does not land again on what has come up beneath.
    void press(Point point, int clicks = 1);
    // Whether a press there is the rest of a double click that reaches nothing.
    bool passesOver(Point point, int clicks) const;
    // Sends release, then click to what lies under both ends of the press, and releaseOutside
    // to what was pressed and is no longer under the finger.
    void release(Point point);
    // Ends a held press with a release that is no click, once all have heard of the press.
    void cancelPress();
    void leaveWindow();
    void wheel(double notches);

    Point position() const { return position_; }
    bool isPressed() const { return !pressed_.empty(); }
    bool wantsHandCursor() const;
    DisplayObject& targetAt(Point point) const;

private:
    friend class Drag;

    using Chain = std::vector<Weak<DisplayObject>>; // An object and its ancestors.

    static DisplayObject* hit(DisplayObject& object, Point inParent);
    void hover(DisplayObject* target);
    Chain takePress();
    void send(DisplayObject& target, std::string_view type, bool bubbles = true) const;

    std::vector<DisplayObject*> layers_;
    Point position_;
    Chain hovered_;
    Chain pressed_;
    bool pressing_ = false; // While the press event is on its way.
    bool cancelled_ = false;
    std::vector<Weak<Drag>> drags_;
    Weak<DisplayObject> firstOfClicks_; // What took the first press of the latest clicks.
};

} // namespace tv
