/*
 * Gives the end screens their common parts as separate steps, which a subclass calls from its own
 * initialize(). The subclass must call setUI() first, since dressUp() and the wiring look up
 * children of UI(). Play again leaves currentLevel as it is, so the same level starts over.
 */
#include "chapters/flaskflirt/screens/KVB_EndScreen.hpp"

#include "chapters/flaskflirt/KVB_GameConstants.hpp"
#include "chapters/flaskflirt/KVB_GameVariables.hpp"
#include "chapters/flaskflirt/game/KVB_GameScreen.hpp"
#include "chapters/flaskflirt/screens/KVB_SelectionScreen.hpp"
#include "kit/Kit.hpp"

namespace tv::flaskflirt {

using kit::Hub;

std::string KVB_EndScreen::levelTag() {
    return "(" + std::to_string(KVB_GameVariables::currentLevel + 1) + ")";
}

void KVB_EndScreen::dressUp(int headingCell) {
    // Levels count from 0 and frames from 1, so level 0 shows frame 1.
    UI().clip("bg_mc").gotoAndStop(static_cast<int>(KVB_GameVariables::currentLevel) + 1);
    const ChapterText& texts = Hub::chapterTxt();
    UI().text("playAgain_btn.txt").setText(texts.cell(cell::playAgain));
    UI().text("btn_levelSelect.txt").setText(texts.cell(cell::levelSelect));
    UI().text("more_btns.rateUS_btn.txt").setText(texts.cell(cell::rateUs));
    UI().text("txt_0").setText(texts.cell(headingCell));
}

void KVB_EndScreen::wirePlayAgainAndLevelSelect() {
    addListener(UI().child("playAgain_btn"), event::click, &KVB_EndScreen::onPlayAgain);
    addListener(UI().child("btn_levelSelect"), event::click, &KVB_EndScreen::onLevelSelect);
}

// Needs no handlers here, as Hub::sendOnClick() ties each button straight to its stage event.
void KVB_EndScreen::wireShopButtons() {
    Hub::sendOnClick(UI().child("more_btns.moreGames_btn"), stageEvent::showMoreGames);
    Hub::sendOnClick(UI().child("more_btns.rateUS_btn"), stageEvent::rateUs);
}

void KVB_EndScreen::onPlayAgain() {
    Hub::logEvent("VIALX - Replay " + levelTag());
    switchTo<KVB_GameScreen>();
}

void KVB_EndScreen::onLevelSelect() {
    switchTo<KVB_SelectionScreen>();
}

} // namespace tv::flaskflirt
