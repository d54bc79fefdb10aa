/*
 * Fills the end screen for a win or a loss, reports the result and wires the buttons. A win also
 * unlocks and saves the next level, or completes the chapter after the last one.
 */
#include "chapters/arrowbee/screens/GameOverScreen.hpp"

#include "chapters/arrowbee/level/LevelTable.hpp"
#include "kit/Kit.hpp"
#include "kit/timeline/ChapterDocument.hpp"

namespace tv::arrowbee {

using kit::Hub;

void AWB_GameOverScreen::init(const std::string& type, bool /*skip*/, int level) {
    Hub::logEvent("AWB - End Screen");
    // Any type other than won is shown as a loss.
    if (type == won) {
        recordWin(level);
    } else {
        showLoss(level);
    }
    wire({"mc_playAgainAll.btn_playAgain", "mc_playAgainAll.btn_nextLevel",
          "mc_playAgainAll.btn_tryAgain", "btn_levelSelect"});
    Hub::sendOnClick(child("rateus_btn"), stageEvent::rateUs);
    Hub::sendOnClick(child("moregames_btn"), stageEvent::showMoreGames);
    Hub::sendOnClick(child("ach_btn"), stageEvent::achievements);
    // The reset goes last, because recordWin() reads the arrows used from the registry.
    VarRegistry::resetEverything();
}

void AWB_GameOverScreen::recordWin(int level) {
    const auto used = [](int box) { return std::to_string(VarRegistry::boxArrow[box]); };
    Hub::logEvent("AWB - Win Level" + std::to_string(level),
                  {{"NormalArrow", used(0)}, {"DoubleArrow", used(1)}, {"GhostArrow", used(2)}});
    // Odd and even levels take different texts: level 3 shows "W" and level 4 "X".
    showResult(level % 2 == 1 ? "W" : "X");
    clip("mood").gotoAndStop("won");
    // With seven levels, winning level 6 unlocks 7, while winning 7 has nothing to unlock and
    // hides the next-level button.
    if (level < levelCount) {
        document().gameObj().unlock(level + 1);
        document().flushSharedObjectData();
    } else {
        child("mc_playAgainAll.btn_nextLevel").visible = false;
        Hub::send(stageEvent::chapterCompleted);
        Hub::unlockAchievement("ACH_28");
    }
}

void AWB_GameOverScreen::showLoss(int level) {
    Hub::logEvent("AWB - Lose Level" + std::to_string(level));
    showResult(level % 2 == 1 ? "U" : "V");
    clip("verdict").gotoAndPlay("breaking");
    clip("mc_playAgainAll").gotoAndStop(2);
}

void AWB_GameOverScreen::showResult(std::string_view textKey) {
    text("gameOver_txt").setText(Hub::chapterTxt()[textKey]);
}

} // namespace tv::arrowbee
