/*
 * Stores the unlocked levels before the chapter opens, then steers it by names on the screen,
 * choosing the button that the title or an end screen offers.
 */
#include "tests/chapters/arrowbee/Visit.hpp"

namespace tv::arrowbee {

Visit::Visit(int openLevels, DriverOptions options) : ChapterVisit("arrowbee", "1545", options) {
    putStore(levelsOpen(openLevels, 7));
    openChapter(gridPosition);
    until("play_btn");
}

void Visit::startLevel(int level) {
    wait(500);
    tap(sees("play_btn") ? "play_btn" : "btn_levelSelect");
    tap("level_" + std::to_string(level));
    if (sees("skip_btn")) {
        tap("skip_btn");
    }
}

void Visit::shoot(Point to) {
    press("archer");
    move(to);
    release();
    step();
}

int Visit::wasteArrows() {
    int arrows = 0;
    while (waitFor([this] { return sees("inventory") || sees("customGameOver"); }) &&
           sees("inventory")) {
        // With y pointing down, this drag aims straight at the ground, so the arrow is spent.
        shoot(object("archer").localToStage({}) + Point{0, 100});
        ++arrows;
    }
    return arrows;
}

} // namespace tv::arrowbee
