#include "Hideahoo.hpp"

#include "runtime/storage/LocalStore.hpp"
#include "tests/support/Files.hpp"

namespace tv::test {
namespace {

constexpr int gridPosition = 13;

Value readJson(const std::string& path) {
    return Value::parseJson(contentsOf(path)).value_or(Value());
}

} // namespace

Value unlockedStore() {
    return readJson(sourcePath("tests/chapters/hideahoo/unlocked/starData.json"));
}

Value storeWith(int open, std::initializer_list<int> stars, bool lose) {
    Value levels = Value::list();
    int level = 0;
    for (const int count : stars) {
        levels.push(Value::record({{"lock", level++ >= open}, {"stars", count}}));
    }
    return Value::record({{"levels", levels}, {"lose", lose}});
}

Hideahoo::Hideahoo(const Value& store, const std::string& language, std::uint64_t seed,
                   const std::string& dataFolder)
    : folder_(Driver::sharedDataFolderOr(dataFolder.empty() ? scratch_.path() : dataFolder)),
      driver(prepare(store, language, seed)), player(driver) {
    driver.openChapter(gridPosition);
    driver.forgetEvents();
}

DriverOptions Hideahoo::prepare(const Value& store, const std::string& language,
                                std::uint64_t seed) {
    if (!store.isNull()) {
        putFile(LocalStore::pathOf(folder_, "hideahoo", "starData"), store.toJson());
    }
    return {.dataFolder = folder_, .seed = seed, .language = language == "in" ? "in-ID" : language};
}

void Hideahoo::tap(const std::string& name) {
    driver.wait(700);
    driver.tap(name);
}

void Hideahoo::startLevel(int level) {
    driver.until("start_btn");
    tap("start_btn");
    tap("t_" + std::to_string(level));
}

Value Hideahoo::stored() const {
    return readJson(LocalStore::pathOf(folder_, "hideahoo", "starData"));
}

Lines Hideahoo::reports() {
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
