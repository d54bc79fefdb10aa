#include "tests/chapters/splitsy/Visit.hpp"

#include "tests/chapters/splitsy/Player.hpp"

#include "runtime/storage/LocalStore.hpp"
#include "runtime/storage/Value.hpp"
#include "tests/support/Files.hpp"

#include <stdexcept>

namespace tv::splitsy {

Visit::Visit(int openLevels, DriverOptions options) : Driver(std::move(options)) {
    if (openLevels > 1) {
        const Value flags = Value::list({true, true, openLevels > 2});
        const Value store = Value::record({{"previouslyViewed", true}, {"levelCompleted", flags}});
        test::putFile(storePath(), store.toJson());
    }
    openChapter(gridPosition);
    forgetEvents();
}

void Visit::startLevel(int level) {
    tap(sees("start_btn") ? "start_btn" : "levelSelect_btn");
    tap("level_" + std::to_string(level));
}

void Visit::loseByLust() {
    Player idler(*this);
    idler.idle = true;
    if (idler.playLevel()) {
        throw std::runtime_error("the level was won");
    }
    wait(1000); // The buttons fade in.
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
    return LocalStore::pathOf(engine().dataFolder(), "splitsy", "1272");
}

} // namespace tv::splitsy
