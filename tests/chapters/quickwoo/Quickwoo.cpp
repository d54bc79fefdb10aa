/*
 * Opens the chapter for a test in a given language, store and seed, and wraps the taps that lead
 * to a date. The player is built on the driver and keeps a reference to it, so the driver must
 * come first.
 */
#include "Quickwoo.hpp"

#include "runtime/xml/XmlNode.hpp"
#include "tests/support/Files.hpp"

namespace tv::test {
namespace {

constexpr int gridPosition = 3;
constexpr int record = 14;

Value readJson(const std::string& path) {
    return Value::parseJson(contentsOf(path)).value_or(Value());
}

ChapterText textsOf(const std::string& language) {
    const std::string file = sourcePath("localization/lang_" + language + ".xml");
    return ChapterText(XmlNode::parse(contentsOf(file)).child("Record", record));
}

} // namespace

// Reads the file on every call, so a test may change its store without affecting another.
Value unlockedStore() {
    return readJson(sourcePath("tests/chapters/quickwoo/unlocked/Tiptoad.json"));
}

Quickwoo::Quickwoo(const Value& store, const std::string& language, std::uint64_t seed)
    : texts_(textsOf(language)),
      driver("quickwoo", "Tiptoad",
             {.seed = seed, .language = language == "in" ? "in-ID" : language}),
      player(driver, language, store["name"].asString("Sam")) {
    driver.open(gridPosition, store);
}

void Quickwoo::tap(const std::string& name) {
    driver.wait(700);
    driver.tap(name);
}

void Quickwoo::startDate(int level) {
    tap("btn_" + std::to_string(level));
    // The first date of a list puts two pages of rules before the conversation; each goes with a
    // tap.
    if (level == 0) {
        tap("txt5");
        tap("txt6");
    }
    driver.forgetEvents();
}

Lines Quickwoo::reports() {
    Lines lines = driver.events();
    // Sounds and traces are dropped here, so exact comparisons need not list them.
    std::erase_if(lines, [](const std::string& line) {
        return line.starts_with("sound ") || line.starts_with("debug ");
    });
    driver.forgetEvents();
    return lines;
}

} // namespace tv::test
