#include "Flaskflirt.hpp"

#include "runtime/storage/LocalStore.hpp"
#include "tests/support/Files.hpp"

namespace tv::test {
namespace {

constexpr int gridPosition = 12;

Value readJson(const std::string& path) {
    return Value::parseJson(contentsOf(path)).value_or(Value());
}

Value flags(int count) {
    Value list = Value::list();
    for (int i = 0; i < 4; ++i) {
        list.push(i < count ? 1 : 0);
    }
    return list;
}

} // namespace

Value unlockedStore() {
    return readJson(sourcePath("tests/chapters/flaskflirt/unlocked/Flaskflirt.json"));
}

Value storeWith(int open, int done) {
    return Value::record({{"previouslyViewed", true},
                          {"levelCompleted", flags(done)},
                          {"levelUnlocked", flags(open)}});
}

Flaskflirt::Flaskflirt(const Value& store, const std::string& language, std::uint64_t seed)
    : folder_(Driver::sharedDataFolderOr(scratch_.path())), driver(prepare(store, language, seed)),
      player(driver, seed) {
    driver.openChapter(gridPosition);
    driver.forgetEvents();
}

DriverOptions Flaskflirt::prepare(const Value& store, const std::string& language,
                                  std::uint64_t seed) {
    if (!store.isNull()) {
        putFile(LocalStore::pathOf(folder_, "flaskflirt", "Flaskflirt"), store.toJson());
    }
    return {.dataFolder = folder_, .seed = seed, .language = language == "in" ? "in-ID" : language};
}

void Flaskflirt::tap(const std::string& name) {
    driver.wait(700);
    driver.tap(name);
}

void Flaskflirt::startLevel(int level) {
    driver.until("playBtn");
    tap("playBtn");
    tap("btn_" + std::to_string(level - 1));
}

Value Flaskflirt::stored() const {
    return readJson(LocalStore::pathOf(folder_, "flaskflirt", "Flaskflirt"));
}

Lines Flaskflirt::reports() {
    Lines toHub;
    for (const std::string& line : driver.events()) {
        if (line.starts_with("analytics ") || line.starts_with("stage ") ||
            line.starts_with("achievement ")) {
            toHub.push_back(line);
        }
    }
    driver.forgetEvents();
    return toHub;
}

} // namespace tv::test
