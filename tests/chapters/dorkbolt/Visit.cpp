/*
 * Opens the chapter with the asked number of its four levels open, and starts or loses levels by
 * touches.
 */
#include "tests/chapters/dorkbolt/Visit.hpp"

namespace tv::dorkbolt {

Visit::Visit(int openLevels, DriverOptions options) : ChapterVisit("dorkbolt", "1343", options) {
    open(gridPosition, levelsOpen(openLevels, 4));
}

void Visit::startLevel(int level) {
    tap(sees("startgame_btn") ? "startgame_btn" : "btn_levelSelect");
    tap("level_" + std::to_string(level));
}

void Visit::loseLevel() {
    // A player of its own, so the settings of the visit's player stay as the test left them.
    Player rammer(*this);
    rammer.running = Player::Running::Ram;
    // If she survives the street, the level is still lost for want of kisses.
    rammer.kisses = false;
    if (!rammer.playUntil("customGameOver")) {
        throw std::runtime_error("the level was not lost");
    }
}

} // namespace tv::dorkbolt
