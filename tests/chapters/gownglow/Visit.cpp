#include "tests/chapters/gownglow/Visit.hpp"

#include "runtime/storage/LocalStore.hpp"
#include "tests/support/Files.hpp"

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
    return Value::parseJson(test::contentsOf(storePath())).value()[key].toJson();
}

Lines Visit::takeRequests() {
    Lines requests;
    for (const std::string& line : events()) {
        if (line.starts_with("stage ") || line.starts_with("analytics ")) {
            std::string request = line.substr(line.find(' ') + 1);
            if (request.ends_with("|Tap|")) {
                request.resize(request.size() - 5);
            }
            requests.push_back(request);
        }
    }
    forgetEvents();
    return requests;
}

std::string Visit::storePath() {
    return LocalStore::pathOf(engine().dataFolder(), "gownglow", "1546");
}

} // namespace tv::gownglow
