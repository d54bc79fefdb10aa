/*
 * Opens the chapter with a store that fits the number of open levels, and finds the way to a
 * level's button from whichever screen shows.
 */
#include "tests/chapters/envybird/Visit.hpp"

namespace tv::envybird {

Visit::Visit(int openLevels, DriverOptions options)
    : ChapterVisit("envybird", "envybird", options) {
    Value store;
    // With one level the store stays empty, as on a first visit; two give [1,1,0] and three
    // [1,1,1].
    if (openLevels > 1) {
        const Value unlocked = Value::list({1, 1, openLevels > 2 ? 1 : 0});
        store = Value::record({{"previouslyViewed", true},
                               {"levelCompleted", Value::list({0, 0, 0})},
                               {"levelUnlocked", unlocked}});
    }
    open(gridPosition, store);
}

void Visit::startLevel(int level) {
    if (sees("play_btn") && !sees("btn_1")) {
        // On an end screen play_btn would replay the same date, so select_btn goes first.
        tap(sees("select_btn") ? "select_btn" : "play_btn");
    }
    tap("btn_" + std::to_string(level));
}

} // namespace tv::envybird
