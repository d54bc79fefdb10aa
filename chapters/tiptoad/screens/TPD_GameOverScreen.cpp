/*
 * Shows the losing texts through showEnding, logs the loss, plays the intro sound and tells the
 * hub that its banner and YoYo may return.
 */
#include "chapters/tiptoad/screens/TPD_GameOverScreen.hpp"

#include "chapters/tiptoad/TPD_GameConstants.hpp"
#include "chapters/tiptoad/TPD_GameVariables.hpp"
#include "kit/Kit.hpp"

namespace tv::tiptoad {

using kit::Hub;

void TPD_GameOverScreen::initialize() {
    // currentLevel stays as it was, so trying again replays the same room.
    showEnding("TPD_GameOverScreenUI", cell::loseLines, "btn_tryAgain");
    Hub::logEvent(TPD_GameVariables::levelEvent("Lose"));
    kit::sounds().playSound(sound::intro);
    Hub::send({stageEvent::checkInterstitial, stageEvent::showYoYo, stageEvent::rateApp,
               stageEvent::showBottomBanner});
}

} // namespace tv::tiptoad
