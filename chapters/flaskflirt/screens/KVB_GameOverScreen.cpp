/*
 * Sets up the screen for a lost level, with setUI() ahead of dressUp() and the wiring, which look
 * up its children.
 */
#include "chapters/flaskflirt/screens/KVB_GameOverScreen.hpp"

#include "chapters/flaskflirt/KVB_GameConstants.hpp"
#include "chapters/flaskflirt/KVB_GameVariables.hpp"
#include "kit/Kit.hpp"

namespace tv::flaskflirt {

using kit::Hub;

void KVB_GameOverScreen::initialize() {
    setUI("KVB_GameOverScreenUI");
    // Each level has its own message: level 0 takes cell 28, level 3 cell 31.
    dressUp(cell::firstLoseMessage + static_cast<int>(KVB_GameVariables::currentLevel));
    Hub::logEvent("VIALX - Lose " + levelTag());
    kit::sounds().playSound(sound::intro);
    wirePlayAgainAndLevelSelect();
    Hub::send({stageEvent::checkInterstitial, stageEvent::showYoYo, stageEvent::rateApp,
               stageEvent::showBottomBanner});
    wireShopButtons();
}

} // namespace tv::flaskflirt
