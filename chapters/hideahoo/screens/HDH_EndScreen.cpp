/*
 * Gives the end screens their common button wiring, labels and log tag. A derived screen must call
 * setUI first, because the helpers look up their children in the current UI, and it passes in its
 * own button paths.
 */
#include "chapters/hideahoo/screens/HDH_EndScreen.hpp"

#include "chapters/hideahoo/HDH_GameVariables.hpp"
#include "chapters/hideahoo/game/HDH_GameScreen.hpp"
#include "chapters/hideahoo/screens/HDH_SelectionScreen.hpp"
#include "kit/Kit.hpp"

namespace tv::hideahoo {

using kit::Hub;

std::string HDH_EndScreen::levelTag() const {
    return "(" + std::to_string(HDH_GameVariables::_currentLevel) + ")";
}

void HDH_EndScreen::wireShopButtons() {
    Hub::sendOnClick(UI().child("mc.moreGames_btn"), stageEvent::showMoreGames);
    Hub::sendOnClick(UI().child("mc.rateUS_btn"), stageEvent::rateUs);
    Hub::sendOnClick(UI().child("mc.ach_btn"), stageEvent::achievements);
    // The id is the frame number. It is the picked character, or the level's star if the clock ran
    // out.
    UI().clip("girl_mc").gotoAndStop(static_cast<int>(HDH_GameVariables::_showSelectedChar));
}

void HDH_EndScreen::wirePlayAgain(std::string_view button) {
    addListener(UI().child(button), event::click, &HDH_EndScreen::onPlayAgain);
}

void HDH_EndScreen::wireLevelSelect(std::string_view button) {
    addListener(UI().child(button), event::click, &HDH_EndScreen::onLevelSelect);
}

void HDH_EndScreen::label(std::string_view button, std::string_view textKey) {
    // The button path is extended to its field, so "mc.selectBtn" becomes "mc.selectBtn.txt".
    UI().text(std::string(button) + ".txt").setText(Hub::chapterTxt()[textKey]);
}

void HDH_EndScreen::onPlayAgain() {
    Hub::logEvent("HDH - Replay " + levelTag());
    // The new game screen reads _currentLevel when it starts, so the same level is played again
    // unless that value has changed.
    switchTo<HDH_GameScreen>();
}

void HDH_EndScreen::onLevelSelect() {
    switchTo<HDH_SelectionScreen>();
}

} // namespace tv::hideahoo
