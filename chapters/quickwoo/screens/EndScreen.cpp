/*
 * Sets up the ending that both results share, with its ways on: replaying the date, picking
 * another one, or changing to the other list of dates.
 */
#include "chapters/quickwoo/screens/EndScreen.hpp"

#include "chapters/quickwoo/game/QKW_GameScreen.hpp"
#include "chapters/quickwoo/screens/GenderToggle.hpp"
#include "chapters/quickwoo/screens/QKW_SelectionScreen.hpp"
#include "kit/Kit.hpp"

namespace tv::quickwoo {

using kit::Hub;

void EndScreen::showEnding(std::string_view clipId, Pose pose, std::span<const int, 2> firstTexts) {
    setUI(clipId);
    // With first cells 45 and 55, the men's third date has gender 1 and currentLevel 2, so its
    // line is cell 57.
    const int closingLine =
        firstTexts[QKW_GameVariables::gender()] + QKW_GameVariables::currentLevel;
    UI().text("txt_0").setText(Hub::chapterTxt().cell(closingLine));
    labelGenderToggle(UI());
    showDate(UI(), pose);

    addListener(UI().child("playAgain_btn"), event::click, &EndScreen::onPlayAgain);
    addListener(UI().child("btn_levelSelect"), event::click, &EndScreen::onLevelSelect);
    addListener(UI().child("change_flirt"), event::click, &EndScreen::onToggle);
    Hub::sendOnClick(UI().child("more_btns.rateUS_btn"), stageEvent::rateUs);
    Hub::sendOnClick(UI().child("more_btns.moreGames_btn"), stageEvent::showMoreGames);
}

void EndScreen::onPlayAgain() {
    Hub::logEvent(QKW_GameVariables::dateEvent("Replay"));
    // currentLevel is left as it is, so the same date starts again from its first question.
    switchTo<QKW_GameScreen>();
}

void EndScreen::onLevelSelect() {
    switchTo<QKW_SelectionScreen>();
}

void EndScreen::onToggle() {
    // Stored before the switch, so that the selection screen starts with the new gender.
    QKW_GameVariables::toggleGender();
    switchTo<QKW_SelectionScreen>();
}

} // namespace tv::quickwoo
