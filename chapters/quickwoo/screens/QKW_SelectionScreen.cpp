/*
 * Shows the levels of the current gender's list and starts the tapped one. The stored gender
 * drives the frame, the toggle's label and the unlock states, so a toggle changes it first and
 * then draws the list again.
 */
#include "chapters/quickwoo/screens/QKW_SelectionScreen.hpp"

#include "chapters/quickwoo/game/QKW_GameScreen.hpp"
#include "chapters/quickwoo/screens/GenderToggle.hpp"
#include "chapters/quickwoo/screens/QKW_InstructionScreen.hpp"
#include "kit/Kit.hpp"

namespace tv::quickwoo {

using kit::Hub;

void QKW_SelectionScreen::initialize() {
    kit::sounds().playSound(sound::intro);
    setUI("QKW_SelectionScreenUI");
    showList();
    addListener(UI().child("change_flirt"), event::click, &QKW_SelectionScreen::onToggle);
    Hub::send({stageEvent::showTopBanner, stageEvent::hideYoYo});
}

// Each list is a frame with buttons of its own, so no listener of the other list is left.
void QKW_SelectionScreen::showList() {
    // Frames count from 1, hence the added one. The jump comes before the button lookups, as the
    // buttons belong to the frame.
    UI().gotoAndStop(QKW_GameVariables::gender() + 1);
    labelGenderToggle(UI());
    for (int level = 0; level < QKW_GameConstants::MAX_LEVELS; ++level) {
        const bool isOpen = QKW_GameVariables::isUnlocked(level);
        MovieClip& button = UI().clip("btn_" + std::to_string(level));
        button.gotoAndStop(isOpen ? "open" : "locked");
        // A locked button gets its listener too; this flag alone has to keep its taps out.
        button.mouseEnabled = isOpen;
        addListener(button, event::click, [this, level] { startDate(level); });
    }
}

void QKW_SelectionScreen::onToggle() {
    QKW_GameVariables::toggleGender();
    // The event is named for what the toggle offers from now on.
    const bool datesMen = QKW_GameVariables::gender() == QKW_GameVariables::male;
    Hub::logEvent(datesMen ? "QKW - Flirt With Girls" : "QKW - Flirt With Boys");
    kit::sounds().playSound(sound::tap, false);
    showList();
}

void QKW_SelectionScreen::startDate(int level) {
    QKW_GameVariables::currentLevel = level;
    // Levels count from 0 but are logged from 1: level 0 is written as "(1)".
    Hub::logEvent("GBS - Start (" + std::to_string(level + 1) + ")",
                  {{"Source", "Level Selection Screen"}});
    if (level == 0) {
        switchTo<QKW_InstructionScreen>();
    } else {
        switchTo<QKW_GameScreen>();
    }
}

} // namespace tv::quickwoo
