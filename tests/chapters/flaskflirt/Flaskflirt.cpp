/*
 * Opens the chapter on a ready-made or built store and walks it to a level; driver is built before
 * player, which keeps a reference to it, and startLevel comes before player.playToEnd.
 */
#include "Flaskflirt.hpp"

#include "tests/support/Files.hpp"

namespace tv::test {
namespace {

constexpr int gridPosition = 12;

Value readJson(const std::string& path) {
    // Text that does not parse gives a default Value, not an error.
    return Value::parseJson(contentsOf(path)).value_or(Value());
}

// flags(3) gives [1,1,1,0]; a count above 4 still gives four ones.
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
    : driver("flaskflirt", "Flaskflirt",
             {.seed = seed, .language = language == "in" ? "in-ID" : language},
             ChapterVisit::Requests::Whole),
      player(driver, seed) {
    driver.open(gridPosition, store);
}

void Flaskflirt::tap(const std::string& name) {
    driver.wait(700);
    driver.tap(name);
}

void Flaskflirt::startLevel(int level) {
    driver.until("playBtn");
    tap("playBtn");
    // The buttons count from 0, so level 1 taps btn_0.
    tap("btn_" + std::to_string(level - 1));
}

} // namespace tv::test
