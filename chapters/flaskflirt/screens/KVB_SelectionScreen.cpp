/*
 * Builds the level choice and starts the chosen level. Each button's look and readiness for taps
 * come from the unlock state read once while the screen is built. A tap leaves the level in
 * KVB_GameVariables and then switches to the game screen.
 */
#include "chapters/flaskflirt/screens/KVB_SelectionScreen.hpp"

#include "chapters/flaskflirt/KVB_GameConstants.hpp"
#include "chapters/flaskflirt/KVB_GameVariables.hpp"
#include "chapters/flaskflirt/game/KVB_GameScreen.hpp"
#include "kit/Kit.hpp"

namespace tv::flaskflirt {

using kit::Hub;

void KVB_SelectionScreen::initialize() {
    setUI("KVB_SelectionScreenUI");
    UI().text("sl_txt").setText(Hub::chapterTxt().cell(cell::levelSelection));
    kit::sounds().playSound(sound::intro);
    for (unsigned level = 0; level < KVB_GameConstants::MAX_LEVELS; ++level) {
        MovieClip& button = UI().clip("btn_" + std::to_string(level));
        const bool open = KVB_GameVariables::isUnlocked(level);
        button.gotoAndStop(open ? 1 : 2);
        button.mouseEnabled = open;
        button.mouseChildren = false;
        if (open) {
            addListener(button, event::click, [this, level] { onLevel(level); });
        }
    }
    Hub::send({stageEvent::showBottomBanner, stageEvent::hideYoYo});
}

void KVB_SelectionScreen::onLevel(unsigned level) {
    // Stored before the switch, as onLevel hands the next screen nothing else. Levels count from
    // 0, so level 2 is logged as 3.
    KVB_GameVariables::currentLevel = level;
    Hub::logEvent("VIALX - Start (" + std::to_string(level + 1) + ")",
                  {{"Source", "Level Selection Screen"}});
    switchTo<KVB_GameScreen>();
}

} // namespace tv::flaskflirt
