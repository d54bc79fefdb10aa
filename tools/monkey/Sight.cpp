/*
 * Walks the display trees of the stage, the overlay and the alerts, parents before children, and
 * sorts what can be seen into controls, named objects and texts. The lists hold bare pointers into
 * those trees.
 */
#include "tools/monkey/Sight.hpp"

#include "runtime/Engine.hpp"
#include "runtime/text/TextField.hpp"

namespace tv::monkey {
namespace {

void collect(DisplayObject& object, Sight& sight) {
    // Leaves out the children as well, since they do not show without their parent.
    if (!object.visible || object.alpha <= 0 || object.isMask()) {
        return;
    }
    const auto* field = dynamic_cast<const TextField*>(&object);
    // For a text field only isInput counts here, but a click listener still makes it a control.
    const bool takesInput = field != nullptr
                                ? field->isInput
                                : object.handCursor || object.hasEventListener(event::press);
    if (field != nullptr) {
        sight.texts.push_back(field);
    }
    if (takesInput || object.hasEventListener(event::click)) {
        sight.controls.push_back(&object);
    } else if (object.isNamed()) {
        sight.named.push_back(&object);
    }
    for (const Ref<DisplayObject>& child : object.children()) {
        collect(*child, sight);
    }
}

} // namespace

Sight look() {
    Sight sight;
    collect(engine().stage(), sight);
    collect(engine().overlay(), sight);
    collect(engine().alerts(), sight);
    return sight;
}

std::string kindOf(const DisplayObject& object) {
    std::string kind = object.path();
    // Thus row3.tile12 and row4.tile7 are both row.tile.
    std::erase_if(kind, [](char c) { return c >= '0' && c <= '9'; });
    return kind;
}

} // namespace tv::monkey
