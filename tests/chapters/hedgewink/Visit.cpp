/*
 * Brings the chapter to its title with the player seeded like the game, and drops the events
 * logged on the way.
 */
#include "tests/chapters/hedgewink/Visit.hpp"

namespace tv::hedgewink {

Visit::Visit(DriverOptions options) : ChapterVisit("hedgewink", "318605274", options) {
    player.reseed(options.seed);
    openChapter(gridPosition);
    until("playBtn", 5000);
    forgetEvents();
}

void Visit::startLevel() {
    tap("playBtn");
    until("start_btn", 5000);
}

} // namespace tv::hedgewink
