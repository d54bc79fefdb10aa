/*
 * Settles a won level in the chapter's record and then leads the player on from whichever button
 * is pressed. init() moves the clip to its look before it wires the buttons, since wiring reaches
 * only those that stand on the current frame.
 */
#include "kit/timeline/ORVLevelWin.hpp"

#include "kit/timeline/ChapterDocument.hpp"

namespace tv::kit {

void ORVLevelWin::init(double score, int level) {
    GameObj& record = document().gameObj();
    // Levels count from 1 and the list from 0, so level 3 has its best score at index 2.
    const double previous = record._levelScore[level - 1].asNumber();
    if (score > previous) {
        record._levelScore.set(level - 1, score);
    }
    record.unlock(level + 1);
    document().flushSharedObjectData();

    if (const char* look = score >= previous ? "high" : "custom"; hasLabel(look)) {
        gotoAndStop(look);
    }
    wireThoseThatStand({"btn_playAgain", "btn_nextLevel", "btn_continue", "btn_levelSelect"});
}

void ORVLevelWin::levelBtnListener(std::string_view button) {
    if (button == "btn_playAgain") {
        document().orvGameOver(false);
    } else if (button == "btn_nextLevel") {
        document().orvSkipLevel();
    } else if (button == "btn_continue") {
        document().callGameWin();
    } else if (button == "btn_levelSelect") {
        document().orvLevelSelect();
    }
}

} // namespace tv::kit
