/*
 * Shows the loss or the win frame, wires the buttons on it and turns a press into a route of the
 * document or a web page. Any type but the three spellings of a completed chapter counts as a
 * loss.
 */
#include "kit/timeline/ORVGameOver.hpp"

#include "kit/timeline/ChapterDocument.hpp"
#include "runtime/net/Url.hpp"

namespace tv::kit {
namespace {

constexpr int loseFrame = 2;
constexpr int winFrame = 3;

std::string linkOf(std::string_view button, const GameObj& record) {
    for (std::size_t i = 0; i < record._winThumbClick.size(); ++i) {
        // Names count from 1 and the arrays from 0: win_thumb2 opens _winThumbClick[1].
        if (button == "lose_thumb" + std::to_string(i + 1)) {
            return record._loseThumbClick[i];
        }
        if (button == "win_thumb" + std::to_string(i + 1)) {
            return record._winThumbClick[i];
        }
    }
    return button == "orv_logo" ? record._logoClick : "";
}

} // namespace

void ORVGameOver::init(const std::string& type, bool skip, int /*level*/) {
    if (type == "gamecomplete" || type == "gameComplete" || type == "GameComplete") {
        gotoAndStop(winFrame);
        wireThoseThatStand({"btn_playAgain", "win_thumb1", "win_thumb2", "win_thumb3", "orv_logo"});
    } else {
        gotoAndStop(loseFrame);
        // The group has to be on its frame before the wiring, because btn_nextLevel stands only on
        // frame 1.
        clip("mc_playAgainAll").gotoAndStop(skip ? 1 : 2);
        wireThoseThatStand({"mc_playAgainAll.btn_tryAgain", "mc_playAgainAll.btn_nextLevel",
                            "lose_thumb1", "lose_thumb2", "lose_thumb3", "orv_logo"});
    }
}

void ORVGameOver::levelBtnListener(std::string_view button) {
    if (button == "btn_tryAgain") {
        document().orvGameOver(false);
    } else if (button == "btn_playAgain") {
        document().orvGameOver(true);
    } else if (button == "btn_nextLevel") {
        // The flush comes first, since the route drops the document's reference to this overlay.
        document().flushSharedObjectData();
        document().orvSkipLevel();
    } else if (button == "btn_levelSelect") {
        document().orvLevelSelect();
    } else if (const std::string link = linkOf(button, document().gameObj()); !link.empty()) {
        openUrl(link);
    }
}

} // namespace tv::kit
