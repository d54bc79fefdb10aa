/*
 * Shows a button for each level, open or locked, and starts the one that is clicked. The choice is
 * passed on through TPD_GameVariables::currentLevel, which the game screen reads.
 */
#include "chapters/tiptoad/screens/TPD_SelectionScreen.hpp"

#include "chapters/tiptoad/TPD_GameConstants.hpp"
#include "chapters/tiptoad/TPD_GameVariables.hpp"
#include "chapters/tiptoad/game/TPD_GameScreen.hpp"
#include "chapters/tiptoad/screens/TPD_InstructionScreen.hpp"
#include "kit/Kit.hpp"

namespace tv::tiptoad {

using kit::Hub;

void TPD_SelectionScreen::initialize() {
    setUI("TPD_SelectionScreenUI");
    kit::sounds().playSound(sound::intro);
    for (int level = 0; level < TPD_GameConstants::MAX_LEVELS; ++level) {
        MovieClip& button = UI().clip("btn_" + std::to_string(level));
        const bool isOpen = TPD_GameVariables::isUnlocked(level);
        // Frame 1 is the open look, frame 2 the locked one.
        button.gotoAndStop(isOpen ? 1 : 2);
        // Clicks land on the button as a whole and not on the clips inside it.
        button.mouseChildren = false;
        button.mouseEnabled = isOpen;
        button.handCursor = isOpen;
        if (isOpen) {
            addListener(button, event::click, [this, level] { startLevel(level); });
        }
    }
    Hub::send({stageEvent::showBottomBanner, stageEvent::hideYoYo});
}

void TPD_SelectionScreen::startLevel(int level) {
    // Set before either switch, since the next screens take no level as an argument.
    TPD_GameVariables::currentLevel = static_cast<unsigned>(level);
    // The log counts from 1: level 0 is logged as "TPD - Start (1)".
    Hub::logEvent("TPD - Start (" + std::to_string(level + 1) + ")",
                  {{"Source", "Level Selection Screen"}});
    // Only the first room goes by way of the rules, which then lead to the game screen.
    if (level == 0) {
        switchTo<TPD_InstructionScreen>();
    } else {
        switchTo<TPD_GameScreen>();
    }
}

} // namespace tv::tiptoad
