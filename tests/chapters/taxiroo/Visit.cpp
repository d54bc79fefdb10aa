/*
 * Opens the chapter with a chosen number of levels unlocked, and taps its way from the title or a
 * result screen to a ride.
 */
#include "tests/chapters/taxiroo/Visit.hpp"

namespace tv::taxiroo {

Visit::Visit(int openLevels, DriverOptions options) : ChapterVisit("taxiroo", "1278", options) {
    // One seed serves both the game and the player's waits.
    player.reseed(options.seed);
    open(gridPosition, levelsOpen(openLevels, 4));
}

void Visit::startLevel(int level) {
    if (sees("play_btn")) {
        tap("play_btn");
    } else if (!sees("customLevelSelect")) {
        for (std::string_view button : {"winLevelSelect", "levelSelect_btn", "finalLevelSelect"}) {
            if (sees(button)) {
                tap(std::string(button));
                break;
            }
        }
    }
    wait(600);
    tap("level_" + std::to_string(level));
}

} // namespace tv::taxiroo
