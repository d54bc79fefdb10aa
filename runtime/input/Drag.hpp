#pragma once

#include "runtime/core/Signal.hpp"
#include "runtime/display/DisplayObject.hpp"

namespace tv {

struct DragOptions {
    bool horizontal = true;
    bool vertical = true;
    // Where the object's origin may go, in its parent's coordinates, on the axes that it follows.
    std::optional<Rect> bounds;
    // The pointer's stage position is cut to whole numbers, so that an object that stands on whole
    // numbers stays on them.
    bool wholeSteps = false;
};

// Carries a display object with the pointer for as long as the press lasts. It keeps the offset
// that it had to the pointer at the start: each move carries it as far as the pointer went, so
// what else moves it meanwhile, a tween or code, adds to the drag. It ends on any release, over
// the object or outside it, and on a press that is lost (the window loses the focus, an alert
// comes up), even if a handler stops the release from bubbling. Usually a member:
//
//     viewfinder_.on(event::press, this, [this] { drag_.start(viewfinder_); });
//     drag_.endedSignal.add(this, &Photos::onDropped);
class Drag : public Object {
public:
    explicit Drag(Scope& scope = thisScope());
    ~Drag() override;

    // Only while the pointer is pressed; false otherwise. A drag under way ends first.
    bool start(DisplayObject& object, DragOptions options = {});
    void stop();
    bool isDragging() const { return static_cast<bool>(object_); }
    DisplayObject* object() const { return object_.get(); }

    // After each move of the object.
    Signal movedSignal;
    // When the drag ends, however it ends.
    Signal endedSignal;

private:
    friend class Pointer;

    void follow(Point stagePoint);
    Point cut(Point stagePoint) const;

    Weak<DisplayObject> object_;
    DragOptions options_;
    Point last_; // On the stage.
};

} // namespace tv
