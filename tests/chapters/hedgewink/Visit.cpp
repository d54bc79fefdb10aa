#include "tests/chapters/hedgewink/Visit.hpp"

#include "runtime/storage/LocalStore.hpp"
#include "tests/support/Files.hpp"

namespace tv::hedgewink {

Visit::Visit(DriverOptions options) : Driver(options) {
    player.reseed(options.seed);
    openChapter(gridPosition);
    until("playBtn", 5000);
    forgetEvents();
}

void Visit::startLevel() {
    tap("playBtn");
    until("start_btn", 5000);
}

std::string Visit::stored(std::string_view key) {
    const std::string path = LocalStore::pathOf(engine().dataFolder(), "hedgewink", "318605274");
    return Value::parseJson(test::contentsOf(path)).value()[key].toJson();
}

} // namespace tv::hedgewink
