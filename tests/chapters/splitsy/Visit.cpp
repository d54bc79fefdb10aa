#include "tests/chapters/splitsy/Visit.hpp"

#include "tests/chapters/splitsy/Player.hpp"

#include "runtime/storage/LocalStore.hpp"
#include "runtime/storage/Value.hpp"
#include "runtime/timeline/MovieClip.hpp"
#include "tests/support/Files.hpp"

#include <gtest/gtest.h>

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

Park::Park(int park) {
    visit.startLevel(park);
    level = &visit.clip("lvl_mc");
}

MovieClip& Park::man(int couple) const {
    return *level->find<MovieClip>("boy" + std::to_string(couple) + "_mc");
}

MovieClip& Park::girl(int couple) const {
    return *level->find<MovieClip>("girl" + std::to_string(couple) + "_mc");
}

std::string Park::heart(int couple) {
    return "boy" + std::to_string(couple) + "_mc.bar_mc.heartMc";
}

void Park::stepUntil(const std::function<bool()>& done) {
    for (int tick = 0; !done(); ++tick) {
        ASSERT_LT(tick, 2000);
        visit.step();
    }
}

} // namespace tv::splitsy
