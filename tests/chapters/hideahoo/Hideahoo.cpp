/*
 * Opens the chapter in the hub on a given store, and builds the stores that tests start from or
 * compare with. Its taps wait first, so they suit menus; the player taps through the driver.
 */
#include "Hideahoo.hpp"

#include "tests/support/Files.hpp"

namespace tv::test {
namespace {

constexpr int gridPosition = 13;

// Text that does not parse gives a null value, which as a store means a first run.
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
        // Counts from 0: with `open` at 2, levels 0 and 1 are unlocked and 2 and 3 locked.
        levels.push(Value::record({{"lock", level++ >= open}, {"stars", count}}));
    }
    return Value::record({{"levels", levels}, {"lose", lose}});
}

Hideahoo::Hideahoo(const Value& store, const std::string& language, std::uint64_t seed,
                   const std::string& dataFolder)
    : driver("hideahoo", "starData",
             {.dataFolder = dataFolder,
              .seed = seed,
              .language = language == "in" ? "in-ID" : language},
             ChapterVisit::Requests::Whole),
      player(driver) {
    driver.open(gridPosition, store);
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

} // namespace tv::test
