/*
 * Brings the game to Tiptoad's title and from there into a level, and reads English texts for
 * tests to compare with. An earlier visit's store has to be handed to open(), because the chapter
 * starts from it.
 */
#include "tests/chapters/tiptoad/Visit.hpp"

#include "contract/ChapterText.hpp"
#include "runtime/xml/XmlNode.hpp"
#include "tests/support/Files.hpp"

namespace tv::tiptoad {

Visit::Visit(int openLevels, DriverOptions options)
    : ChapterVisit("tiptoad", "Tiptoad", options, Requests::Whole) {
    Value store;
    if (openLevels > 1) {
        // With 2 levels open, level 0 is completed and levels 0 and 1 are unlocked; with 3, levels
        // 0 and 1 are completed and all three unlocked.
        store = Value::record({{"previouslyViewed", true},
                               {"levelCompleted", Value::list({1, openLevels > 2 ? 1 : 0, 0})},
                               {"levelUnlocked", Value::list({1, 1, openLevels > 2 ? 1 : 0})}});
    }
    open(gridPosition, store);
}

void Visit::tapSettled(const std::string& name) {
    wait(700);
    tap(name);
}

void Visit::startLevel(int level) {
    if (sees("playBtn")) {
        tapSettled("playBtn");
    } else if (sees("btn_levelSelect")) {
        tapSettled("btn_levelSelect");
    }
    tapSettled("btn_" + std::to_string(level));
    if (level == 0) {
        for (int page = 0; page < 4; ++page) {
            tapSettled("playBtn");
        }
    }
    wait(100);
}

std::string Visit::cell(int number) const {
    const XmlNode file =
        XmlNode::parse(test::contentsOf(test::sourcePath("localization/lang_en.xml")));
    return ChapterText(file.child("Record", record)).cell(number);
}

} // namespace tv::tiptoad
