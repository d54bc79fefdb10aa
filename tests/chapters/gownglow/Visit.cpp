/*
 * Opens Gownglow on a prepared store and taps its way to a level or to the dress-up. The seed goes
 * to both the game and the player, so one number sets the chances of a visit. openFinale() builds
 * on startLevel(7) and then taps away the two popups.
 */
#include "tests/chapters/gownglow/Visit.hpp"

namespace tv::gownglow {

namespace {

Value unlockedStore() {
    return Value::record({{"previouslyViewed", true},
                          {"isFirstTime", false},
                          {"levelCompleted", Value::repeated(7, true)}});
}

} // namespace

Visit::Visit(bool unlocked, DriverOptions options) : ChapterVisit("gownglow", "1546", options) {
    player.reseed(options.seed);
    open(gridPosition, unlocked ? unlockedStore() : Value());
}

Visit::Visit(const std::array<int, 6>& stars, DriverOptions options)
    : ChapterVisit("gownglow", "1546", options) {
    player.reseed(options.seed);
    Value store = unlockedStore();
    for (int board = 1; board <= 6; ++board) {
        for (int slot = 1; slot <= 3; ++slot) {
            // Prizes open from slot 1 up: two stars on board 2 give asset21 and asset22 the value
            // 1 and asset23 the value 0.
            store.set("asset" + std::to_string(board) + std::to_string(slot),
                      slot <= stars.at(static_cast<std::size_t>(board - 1)) ? 1 : 0);
        }
    }
    open(gridPosition, store);
}

void Visit::openFinale() {
    startLevel(7);
    waitFor([this] { return clip("_cdpopup").currentFrame() == 3; }, 5000);
    tap("_cdpopup");
    waitFor([this] { return sees("_letsgo1"); }, 10000);
    wait(300);
    tap("_letsgo1");
    wait(300);
}

void Visit::startLevel(int level) {
    tap("playBtn");
    wait(300);
    tap("tutorial._getReadyProm");
    wait(200);
    tap("tutorial._skipTut");
    wait(600);
    // A first run goes straight to level 1 and shows no level select, so there `level` has no
    // effect.
    if (sees("level_1")) {
        tap("level_" + std::to_string(level));
    }
    wait(300);
}

} // namespace tv::gownglow
