#include "tests/chapters/gownglow/Visit.hpp"

#include "runtime/storage/LocalStore.hpp"
#include "tests/support/Files.hpp"
#include "tests/support/Requests.hpp"

namespace tv::gownglow {

Visit::Visit(bool unlocked, DriverOptions options) : Driver(options) {
    player.reseed(options.seed);
    if (unlocked) {
        const Value store = Value::record({{"previouslyViewed", true},
                                           {"isFirstTime", false},
                                           {"levelCompleted", Value::repeated(7, true)}});
        test::putFile(storePath(), store.toJson());
    }
    openChapter(gridPosition);
    forgetEvents();
}

void Visit::startLevel(int level) {
    tap("playBtn");
    wait(300);
    tap("tutorial._getReadyProm");
    wait(200);
    tap("tutorial._skipTut");
    wait(600);
    if (sees("level_1")) {
        tap("level_" + std::to_string(level));
    }
    wait(300);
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
    return LocalStore::pathOf(engine().dataFolder(), "gownglow", "1546");
}

} // namespace tv::gownglow
