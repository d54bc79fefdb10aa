#include "tests/chapters/snoopetta/Visit.hpp"

namespace tv::snoopetta {

Visit::Visit(int openLevels, DriverOptions options) : ChapterVisit("snoopetta", "1351", options) {
    player.reseed(options.seed);
    putStore(levelsOpen(openLevels, 4));
    openChapter(gridPosition);
    forgetEvents();
}

void Visit::startLevel(int level) {
    if (sees("Play_btn")) {
        tap("Play_btn");
    } else if (!sees("customLevelSelect")) {
        tap("LevelSelect_btn");
    }
    wait(600);
    tap("level_" + std::to_string(level));
}

} // namespace tv::snoopetta
