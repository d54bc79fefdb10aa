#include "tests/chapters/suppersway/Visit.hpp"

#include "runtime/storage/LocalStore.hpp"
#include "tests/support/Files.hpp"
#include "tests/support/Requests.hpp"

namespace tv::suppersway {

Visit::Visit(int openLevels, DriverOptions options) : Driver(options) {
    player.reseed(options.seed);
    if (openLevels > 1) {
        Value flags = Value::repeated(6, false);
        for (int level = 0; level < openLevels; ++level) {
            flags.set(level, true);
        }
        const Value store = Value::record({{"previouslyViewed", true}, {"levelCompleted", flags}});
        test::putFile(storePath("1577"), store.toJson());
        test::putFile(storePath("suppersway"), Value::record({{"skip", true}}).toJson());
    }
    openChapter(gridPosition);
    forgetEvents();
}

void Visit::openProfile(int level) {
    if (sees("play_btn")) {
        tap("play_btn");
    } else if (sees("levelSelectBtn")) {
        tap("levelSelectBtn");
    }
    wait(600);
    tap("level_" + std::to_string(level));
    wait(400);
}

std::string Visit::stored(std::string_view key) {
    return test::storedJson(storePath("1577"), key);
}

std::string Visit::storedSkip() {
    return test::storedJson(storePath("suppersway"), "skip");
}

Lines Visit::takeRequests() {
    Lines requests = test::requestsIn(events());
    forgetEvents();
    return requests;
}

std::string Visit::storePath(std::string_view store) {
    return LocalStore::pathOf(engine().dataFolder(), "suppersway", store);
}

} // namespace tv::suppersway
