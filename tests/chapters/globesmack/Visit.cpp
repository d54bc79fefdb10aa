/*
 * Drives Globesmack to a chosen level by tapping buttons by name, each tap after a wait of 900 ms
 * so that the screen can settle first.
 */
#include "tests/chapters/globesmack/Visit.hpp"

#include "tests/support/Files.hpp"

namespace tv::globesmack {

Value unlockedStore() {
    return Value::parseJson(
               test::contentsOf(test::sourcePath("tests/chapters/globesmack/unlocked/gameId.json")))
        .value();
}

Visit::Visit(const Value& store, DriverOptions options)
    : ChapterVisit("globesmack", "gameId", options, Requests::Whole) {
    open(gridPosition, store);
}

void Visit::settleAndTap(const std::string& name) {
    wait(900);
    tap(name);
}

void Visit::startLevel(int level) {
    if (sees("playBtn")) {
        settleAndTap("playBtn");
    } else if (!sees("sl_txt")) {
        settleAndTap("btn_levelSelect");
    }
    // The level buttons count from 0, so level 1 is "level_0"; that level alone goes on to a start
    // button.
    settleAndTap("level_" + std::to_string(level - 1));
    if (level == 1) {
        settleAndTap("start_btn");
    }
}

} // namespace tv::globesmack
