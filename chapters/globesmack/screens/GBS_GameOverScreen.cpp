/*
 * Shows the loss of the current level with its message, sound and picture, and wires up replay,
 * level select and the hub buttons; it records no progress.
 */
#include "chapters/globesmack/screens/GBS_GameOverScreen.hpp"

#include "chapters/globesmack/GBS_GameConstants.hpp"
#include "chapters/globesmack/GBS_GameVariables.hpp"
#include "kit/Kit.hpp"

namespace tv::globesmack {

using kit::Hub;

void GBS_GameOverScreen::initialize() {
    setUI("GBS_GameOverScreenUI");
    label("go_txt", "D", "btn_tryAgain", "btn_levelSelect");
    Hub::logEvent("End Screen");
    kit::sounds().playSound(sound::lose);
    // Frames count from 1 and levels from 0, so level 2 shows frame 3.
    UI().gotoAndStop(GBS_GameVariables::currentLevel + 1);
    takeReplayTaps("btn_tryAgain", "btn_levelSelect");
    Hub::send({stageEvent::checkInterstitial, stageEvent::showYoYo, stageEvent::rateApp,
               stageEvent::showTopBanner});
    takeHubTaps();
    Hub::logEvent(GBS_GameVariables::levelEvent("Lose"));
}

} // namespace tv::globesmack
