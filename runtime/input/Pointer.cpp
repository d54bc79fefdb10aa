/*
 * Turns the pointer's position and presses into events on the display tree. moveTo() stores the
 * position, carries the drags and brings the hover up to date; press() and release() go through it
 * first, so their events carry the new position. The hovered and pressed objects are kept as
 * chains of weak references, since handlers may remove or destroy objects between two events. A
 * press ends through takePress(), whether it is released or cancelled.
 */
#include "runtime/input/Pointer.hpp"

#include "runtime/timeline/MovieClip.hpp"

#include <algorithm>

namespace tv {
namespace {

// The object comes first and its topmost ancestor last: `chain[0]` is the target, and
// `chain.back()` tells which layer it belongs to. Null gives an empty chain.
std::vector<Weak<DisplayObject>> chainOf(DisplayObject* object) {
    std::vector<Weak<DisplayObject>> chain;
    for (; object != nullptr; object = object->parent()) {
        chain.emplace_back(object);
    }
    return chain;
}

bool holds(const std::vector<Weak<DisplayObject>>& chain, const Weak<DisplayObject>& object) {
    return std::ranges::find(chain, object) != chain.end();
}

// What a timeline has placed without a name is scenery of the object around it.
bool isScenery(const DisplayObject& object, bool placed) {
    return placed && !object.isNamed() && !object.handCursor &&
           !object.hasEventListener(event::press) && !object.hasEventListener(event::click);
}

// A pressed or hovered object may have left the stage since: its nearest ancestor stands in.
DisplayObject* firstOnStage(const std::vector<Weak<DisplayObject>>& chain) {
    for (const Weak<DisplayObject>& object : chain) {
        if (object && object->stage() != nullptr) {
            return object.get();
        }
    }
    return nullptr;
}

} // namespace

// The point comes in the parent's coordinates and is taken into the object's own before its
// children are asked: in an object moved 100 to the right, x = 130 becomes 30. An object scaled to
// nothing has no inverse and cannot be hit.
DisplayObject* Pointer::hit(DisplayObject& object, Point inParent) {
    const Matrix toParent = object.matrix();
    if (!object.visible || object.isMask() || !toParent.isInvertible()) {
        return nullptr;
    }
    const Point local = toParent.inverted().apply(inParent);
    const auto* sprite = dynamic_cast<Sprite*>(&object);
    // Without mouseChildren a sprite is tested as one shape, and its children are never targets
    // themselves.
    if (sprite == nullptr || !sprite->mouseChildren) {
        return object.mouseEnabled && object.shapeContains(local) ? &object : nullptr;
    }
    if (!object.showsAt(local)) {
        return nullptr;
    }
    const auto children = object.children();
    // From the last child to the first, because later children are painted over earlier ones.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (DisplayObject* found = hit(**child, local)) {
            // Scenery hands the hit to the object around it, which the caller one level up then
            // judges in the same way, so the target climbs until it is no scenery. If the object
            // around it takes no mouse, the children beneath get their turn.
            if (!isScenery(*found, found->placed_)) {
                return found;
            }
            if (object.mouseEnabled) {
                return &object;
            }
        }
    }
    return nullptr;
}

// There is a target for every point, so `layers_` must not be empty.
DisplayObject& Pointer::targetAt(Point point) const {
    for (DisplayObject* layer : layers_) {
        if (DisplayObject* found = hit(*layer, point)) {
            return *found;
        }
    }
    return *layers_.back();
}

void Pointer::send(DisplayObject& target, std::string_view type, bool bubbles) const {
    Event event(type, bubbles);
    event.stagePoint = position_;
    target.dispatchEvent(event);
}

// Going from one button to another in the same panel sends out and rollOut to the first, then
// rollOver and over to the second. The panel is in both chains, so it gets no roll events of its
// own.
void Pointer::hover(DisplayObject* target) {
    const Chain before = std::exchange(hovered_, chainOf(target));
    // A copy, because a handler may move the pointer again and replace `hovered_` during the loops
    // below.
    const Chain after = hovered_;
    if (before == after) {
        return;
    }
    if (!before.empty() && before[0] && before[0]->stage() != nullptr) {
        send(*before[0], event::out);
    }
    for (const Weak<DisplayObject>& object : before) {
        if (object && !holds(after, object)) {
            send(*object, event::rollOut, false);
        }
    }
    // Outermost first, the reverse of rollOut, so that a container hears of the pointer before
    // what is inside it.
    for (auto object = after.rbegin(); object != after.rend(); ++object) {
        if (*object && !holds(before, *object)) {
            send(**object, event::rollOver, false);
        }
    }
    if (target != nullptr) {
        send(*target, event::over);
    }
}

void Pointer::moveTo(Point point) {
    const bool moved = point != position_;
    position_ = point;
    if (moved) {
        // The copy keeps the loop valid if a handler starts or ends a drag.
        for (const Weak<Drag>& drag : std::vector(drags_)) {
            if (drag) {
                drag->follow(point);
            }
        }
    }
    // Done even if the pointer stands still, since the display may have changed beneath it.
    hover(&targetAt(point));
    DisplayObject* target = firstOnStage(hovered_);
    DisplayObject* pressed = firstOnStage(pressed_);
    // A drag stays with its layer, even where it passes under another.
    if (pressed != nullptr && target != nullptr && pressed->stage() != target->stage()) {
        target = pressed_.back().get();
    }
    if (moved && target != nullptr) {
        send(*target, event::move);
    }
}

bool Pointer::passesOver(Point point, int clicks) const {
    if (clicks < 2) {
        return false;
    }
    // If the first click closed its own screen, its target has left the stage, and the second
    // press reaches nothing wherever it lands.
    const DisplayObject* first = firstOfClicks_.get();
    if (first == nullptr || first->stage() == nullptr) {
        return true;
    }
    // What lies under the object counts as that object, but all lies under a layer.
    const bool isLayer = std::ranges::find(layers_, first) != layers_.end();
    for (const DisplayObject* object = &targetAt(point); object != nullptr;
         object = isLayer ? nullptr : object->parent()) {
        if (object == first) {
            return false;
        }
    }
    return true;
}

void Pointer::press(Point point, int clicks) {
    // A press that never got its release is ended before a new one begins.
    cancelPress();
    // Asked before moveTo(), whose hover handlers may already change what lies under the point.
    const bool reachesNothing = passesOver(point, clicks);
    moveTo(point);
    if (reachesNothing) {
        return; // Nothing is pressed, so its release is no click either.
    }
    DisplayObject& target = targetAt(point);
    // Later presses leave it alone, so a third one is still compared with the first.
    if (clicks < 2) {
        firstOfClicks_ = &target;
    }
    pressed_ = chainOf(&target);
    for (const Weak<DisplayObject>& object : pressed_) {
        const auto* sprite = dynamic_cast<Sprite*>(object.get());
        object->dipped_ = sprite != nullptr && sprite->dipsUnderPress;
    }
    // While the event is under way, cancelPress() only sets `cancelled_`. The cancel is carried
    // out below, so no handler hears the release before the press.
    pressing_ = true;
    send(target, event::press);
    pressing_ = false;
    if (std::exchange(cancelled_, false)) {
        cancelPress();
    }
}

// Both lists are emptied before their contents are dealt with or returned, so handlers of the
// release find isPressed() false and may begin something new.
Pointer::Chain Pointer::takePress() {
    for (const Weak<Drag>& drag : std::exchange(drags_, {})) {
        if (drag) {
            drag->stop();
        }
    }
    for (const Weak<DisplayObject>& object : pressed_) {
        if (object) {
            object->dipped_ = false;
        }
    }
    return std::exchange(pressed_, {});
}

void Pointer::release(Point point) {
    moveTo(point);
    const Chain pressed = takePress();
    if (pressed.empty()) {
        return;
    }
    Chain under = chainOf(&targetAt(point));
    // The finger has ended on another layer: the layer of the press gets the release, and nothing
    // inside it counts as under the finger.
    if (under.back() != pressed.back()) {
        under = {pressed.back()};
    }
    send(*under[0], event::release);
    if (pressed[0] && pressed[0]->stage() != nullptr && !holds(under, pressed[0])) {
        send(*pressed[0], event::releaseOutside);
    }
    // Finds the innermost object under both ends. Pressed on one button and released on its
    // neighbour, the click goes to the panel around them. The last entries are equal by now, so
    // there is always a match.
    const auto both = std::ranges::find_first_of(pressed, under);
    if (*both && (*both)->stage() != nullptr) {
        send(**both, event::click);
    }
}

void Pointer::cancelPress() {
    if (pressing_) {
        cancelled_ = true;
    } else if (DisplayObject* pressed = firstOnStage(takePress())) {
        // Goes to the nearest object of the press that is still on the stage. With nothing pressed
        // the chain is empty and no event is sent.
        send(*pressed, event::release);
    }
}

void Pointer::leaveWindow() {
    // A held press keeps its hover outside the window; the next move or release updates it.
    if (!isPressed()) {
        hover(nullptr);
    }
}

void Pointer::wheel(double notches) {
    Event event(event::wheel, true);
    event.stagePoint = position_;
    event.number = notches;
    targetAt(position_).dispatchEvent(event);
}

bool Pointer::wantsHandCursor() const {
    return std::ranges::any_of(hovered_, [](const Weak<DisplayObject>& object) {
        return object && object->handCursor && object->isShown();
    });
}

} // namespace tv
