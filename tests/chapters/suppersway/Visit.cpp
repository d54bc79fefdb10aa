/*
 * Prepares the stores, opens the chapter from the grid and finds the way to a suitor's profile
 * from whichever screen is on show.
 */
#include "tests/chapters/suppersway/Visit.hpp"

#include "runtime/storage/LocalStore.hpp"
#include "tests/support/Files.hpp"
#include "tests/support/Requests.hpp"

namespace tv::suppersway {

Visit::Visit(int openLevels, DriverOptions options) : ChapterVisit("suppersway", "1577", options) {
    player.reseed(options.seed);
    if (openLevels > 1) {
        // Written before open(), so that the chapter finds the tutorial done when it starts.
        test::putFile(skipPath(), Value::record({{"skip", true}}).toJson());
    }
    open(gridPosition, levelsOpen(openLevels, 6));
}

void Visit::openProfile(int level) {
    if (sees("play_btn")) {
        tap("play_btn");
    } else if (sees("levelSelectBtn")) {
        tap("levelSelectBtn");
    }
    // With neither button in sight, the level select is taken to be open already.
    wait(600);
    tap("level_" + std::to_string(level));
    wait(400);
}

std::string Visit::storedSkip() {
    return test::storedJson(skipPath(), "skip");
}

std::string Visit::skipPath() {
    return LocalStore::pathOf(engine().dataFolder(), "suppersway", "suppersway");
}

} // namespace tv::suppersway
