/*
 * Moves an object along with the pressed pointer. start() enters the drag in the pointer's list,
 * follow() turns each new pointer position into a step of the object, and stop() takes the drag
 * off the list and signals the end. Movement is added up from differences, so the object keeps its
 * distance from the pointer and does not jump to it.
 */
#include "runtime/input/Drag.hpp"

#include "runtime/Engine.hpp"
#include "runtime/display/Sprite.hpp"

#include <algorithm>

namespace tv {

Drag::Drag(Scope& scope) : Object(scope) {}

Drag::~Drag() = default;

bool Drag::start(DisplayObject& object, DragOptions options) {
    // Ends a drag still under way, with its signal, even if the new one is then refused.
    stop();
    Pointer& pointer = engine().pointer_;
    if (!pointer.isPressed() || object.stage() == nullptr) {
        return false;
    }
    object_ = object;
    options_ = options;
    last_ = cut(pointer.position());
    pointer.drags_.emplace_back(this);
    return true;
}

void Drag::stop() {
    // Emptied before the signal goes out, so a handler that calls stop() again does nothing.
    if (std::exchange(object_, nullptr)) {
        std::erase_if(engine().pointer_.drags_,
                      [this](const Weak<Drag>& drag) { return !drag || drag.get() == this; });
        endedSignal.dispatch();
    }
}

Point Drag::cut(Point stagePoint) const {
    // Cuts towards zero: 10.7 becomes 10 and -3.5 becomes -3.
    return options_.wholeSteps ? Point{std::trunc(stagePoint.x), std::trunc(stagePoint.y)}
                               : stagePoint;
}

void Drag::follow(Point stagePoint) {
    DisplayObject* object = object_.live();
    if (object == nullptr || object->stage() == nullptr) {
        stop();
        return;
    }
    const Point to = cut(stagePoint);
    const Point from = std::exchange(last_, to);
    // An object without a parent goes through its own coordinates to reach the space its position
    // is in.
    const Matrix toParent = object->parent() != nullptr
                                ? object->parent()->stageMatrix().inverted()
                                : object->stageMatrix().inverted() * object->matrix();
    // Subtracting two mapped points cancels the parent's offset and leaves its scale and turn:
    // under a parent at scale 2, 10 stage units move the object by 5.
    const Point step = toParent.apply(to) - toParent.apply(from);
    Point at = object->position();
    const std::optional<Rect>& bounds = options_.bounds;
    if (options_.horizontal) {
        at.x += step.x;
        // The inner max keeps the upper limit from falling below the lower one, which std::clamp
        // requires.
        at.x = bounds ? std::clamp(at.x, bounds->x, std::max(bounds->x, bounds->right())) : at.x;
    }
    if (options_.vertical) {
        at.y += step.y;
        at.y = bounds ? std::clamp(at.y, bounds->y, std::max(bounds->y, bounds->bottom())) : at.y;
    }
    object->moveTo(at);
    movedSignal.dispatch();
}

} // namespace tv
