#include "tests/chapters/envybird/Visit.hpp"

#include "runtime/storage/LocalStore.hpp"
#include "tests/support/Files.hpp"

namespace tv::envybird {

Visit::Visit(int openLevels, DriverOptions options) : Driver(std::move(options)) {
    if (openLevels > 1) {
        const Value open = Value::list({1, 1, openLevels > 2 ? 1 : 0});
        const Value store = Value::record({{"previouslyViewed", true},
                                           {"levelCompleted", Value::list({0, 0, 0})},
                                           {"levelUnlocked", open}});
        test::putFile(storePath(), store.toJson());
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

std::string Visit::stored(std::string_view key) {
    return Value::parseJson(test::contentsOf(storePath())).value()[key].toJson();
}

std::string Visit::storePath() {
    return LocalStore::pathOf(engine().dataFolder(), "envybird", "envybird");
}

} // namespace tv::envybird
