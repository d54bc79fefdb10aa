#include "tests/chapters/envybird/Visit.hpp"

namespace tv::envybird {

Visit::Visit(int openLevels, DriverOptions options)
    : ChapterVisit("envybird", "envybird", options) {
    if (openLevels > 1) {
        const Value open = Value::list({1, 1, openLevels > 2 ? 1 : 0});
        const Value store = Value::record({{"previouslyViewed", true},
                                           {"levelCompleted", Value::list({0, 0, 0})},
                                           {"levelUnlocked", open}});
        putStore(store);
    }
    openChapter(gridPosition);
    forgetEvents();
}

void Visit::startLevel(int level) {
    if (sees("play_btn") && !sees("btn_1")) {
        tap(sees("select_btn") ? "select_btn" : "play_btn");
    }
    tap("btn_" + std::to_string(level));
}

} // namespace tv::envybird
