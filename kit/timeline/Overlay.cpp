/*
 * Leads the clicks of an overlay's named buttons to one virtual handler, which gets the button's
 * name.
 */
#include "kit/timeline/Overlay.hpp"

#include "kit/timeline/ChapterDocument.hpp"

#include <stdexcept>

namespace tv::kit {

ChapterDocument& Overlay::document() {
    return ChapterRoot::getInstance<ChapterDocument>();
}

void Overlay::wire(std::initializer_list<std::string_view> paths) {
    // All names are checked before the first is wired, so a wrong one throws while no button
    // listens yet.
    for (const std::string_view path : paths) {
        if (!mayHold(path)) {
            throw std::logic_error(where() + ": the overlay '" + clipId() + "' has no button '" +
                                   std::string(path) + "' on any frame");
        }
    }
    wireThoseThatStand(paths);
}

void Overlay::wireThoseThatStand(std::initializer_list<std::string_view> paths) {
    for (const std::string_view path : paths) {
        if (DisplayObject* button = find(path)) {
            button->handCursor = true;
            button->on(event::click, this, &Overlay::onButtonClick);
        }
    }
}

void Overlay::onButtonClick(Event& click) {
    // The cast holds because wireThoseThatStand() puts this listener on display objects only.
    levelBtnListener(static_cast<DisplayObject*>(click.currentTarget)->name);
}

} // namespace tv::kit
