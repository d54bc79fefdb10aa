#include "tests/chapters/arrowbee/Visit.hpp"

#include "runtime/storage/LocalStore.hpp"
#include "tests/support/Files.hpp"

namespace tv::arrowbee {

Visit::Visit(int openLevels, DriverOptions options) : Driver(std::move(options)) {
    if (openLevels > 1) {
        std::string flags = "true";
        for (int level = 2; level <= 7; ++level) {
            flags += level <= openLevels ? ",true" : ",false";
        }
        test::putFile(storePath(), R"({"previouslyViewed":true,"levelCompleted":[)" + flags + "]}");
    }
    openChapter(gridPosition);
    until("play_btn");
}

void Visit::startLevel(int level) {
    wait(500);
    tap(sees("play_btn") ? "play_btn" : "btn_levelSelect");
    tap("level_" + std::to_string(level));
    if (sees("skip_btn")) {
        tap("skip_btn");
    }
}

void Visit::shoot(Point to) {
    press("archer");
    move(to);
    release();
    step();
}

int Visit::wasteArrows() {
    int arrows = 0;
    while (waitFor([this] { return sees("inventory") || sees("customGameOver"); }) &&
           sees("inventory")) {
        shoot(object("archer").localToStage({}) + Point{0, 100});
        ++arrows;
    }
    return arrows;
}

std::string Visit::storePath() {
    return LocalStore::pathOf(engine().dataFolder(), "arrowbee", "1545");
}

} // namespace tv::arrowbee
