#include "tests/chapters/dorkbolt/Visit.hpp"

#include "runtime/storage/LocalStore.hpp"
#include "tests/support/Files.hpp"

namespace tv::dorkbolt {

Visit::Visit(int openLevels, DriverOptions options) : Driver(std::move(options)) {
    if (openLevels > 1) {
        const Value flags = Value::list({true, true, openLevels > 2, openLevels > 3});
        const Value store = Value::record({{"previouslyViewed", true}, {"levelCompleted", flags}});
        test::putFile(storePath(), store.toJson());
    }
    openChapter(gridPosition);
    forgetEvents();
}

void Visit::startLevel(int level) {
    tap(sees("startgame_btn") ? "startgame_btn" : "btn_levelSelect");
    tap("level_" + std::to_string(level));
}

void Visit::loseLevel() {
    Player rammer(*this);
    rammer.running = Player::Running::Ram;
    rammer.kisses = false;
    if (!rammer.playUntil("customGameOver")) {
        throw std::runtime_error("the level was not lost");
    }
}

std::string Visit::stored(std::string_view key) {
    return Value::parseJson(test::contentsOf(storePath())).value()[key].toJson();
}

Lines Visit::takeRequests() {
    Lines requests;
    for (const std::string& line : events()) {
        if (line.starts_with("stage ") || line.starts_with("analytics ")) {
            const std::string request = line.substr(line.find(' ') + 1);
            requests.push_back(request.substr(0, request.find("|Tap|")));
        }
    }
    forgetEvents();
    return requests;
}

std::string Visit::storePath() {
    return LocalStore::pathOf(engine().dataFolder(), "dorkbolt", "1343");
}

} // namespace tv::dorkbolt
