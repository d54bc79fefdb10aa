#include "tests/chapters/snoopetta/Visit.hpp"

#include "runtime/storage/LocalStore.hpp"
#include "tests/support/Files.hpp"
#include "tests/support/Requests.hpp"

namespace tv::snoopetta {

Visit::Visit(int openLevels, DriverOptions options) : Driver(options) {
    player.reseed(options.seed);
    if (openLevels > 1) {
        const Value flags = Value::list({true, true, openLevels > 2, openLevels > 3});
        const Value store = Value::record({{"previouslyViewed", true}, {"levelCompleted", flags}});
        test::putFile(storePath(), store.toJson());
    }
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

std::string Visit::stored(std::string_view key) {
    return test::storedJson(storePath(), key);
}

Lines Visit::takeRequests() {
    Lines requests = test::requestsIn(events());
    forgetEvents();
    return requests;
}

std::string Visit::storePath() {
    return LocalStore::pathOf(engine().dataFolder(), "snoopetta", "1351");
}

} // namespace tv::snoopetta
