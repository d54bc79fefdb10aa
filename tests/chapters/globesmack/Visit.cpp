#include "tests/chapters/globesmack/Visit.hpp"

#include "runtime/storage/LocalStore.hpp"
#include "tests/support/Files.hpp"

namespace tv::globesmack {

Value unlockedStore() {
    return Value::parseJson(
               test::contentsOf(test::sourcePath("tests/chapters/globesmack/unlocked/gameId.json")))
        .value();
}

Visit::Visit(const Value& store, DriverOptions options) : Driver(std::move(options)) {
    if (!store.isNull()) {
        test::putFile(storePath(), store.toJson());
    }
    openChapter(gridPosition);
    forgetEvents();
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
    settleAndTap("level_" + std::to_string(level - 1));
    if (level == 1) {
        settleAndTap("start_btn");
    }
}

std::string Visit::stored(std::string_view key) {
    return Value::parseJson(test::contentsOf(storePath())).value()[key].toJson();
}

Lines Visit::takeRequests() {
    Lines requests;
    for (const std::string& line : events()) {
        if (line.starts_with("stage ") || line.starts_with("analytics ") ||
            line.starts_with("achievement ")) {
            requests.push_back(line);
        }
    }
    forgetEvents();
    return requests;
}

std::string Visit::storePath() {
    return LocalStore::pathOf(engine().dataFolder(), "globesmack", "gameId");
}

} // namespace tv::globesmack
