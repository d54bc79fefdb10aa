/*
 * Opens the chapter with a given number of levels open, and finds the way from the screen in sight
 * into a level.
 */
#include "tests/chapters/snoopetta/Visit.hpp"

namespace tv::snoopetta {

Visit::Visit(int openLevels, DriverOptions options) : ChapterVisit("snoopetta", "1351", options) {
    player.reseed(options.seed);
    open(gridPosition, levelsOpen(openLevels, 4));
}

void Visit::startLevel(int level) {
    // The level select may be up already, after a tap on a locked level for instance; then neither
    // button is needed.
    if (sees("Play_btn")) {
        tap("Play_btn");
    } else if (!sees("customLevelSelect")) {
        tap("LevelSelect_btn");
    }
    wait(600);
    tap("level_" + std::to_string(level));
}

} // namespace tv::snoopetta
