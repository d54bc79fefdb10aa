/*
 * Builds the lost-date ending: annoyed pose and losing texts, a log entry carrying the stored lose
 * reason, then the sounds and the requests to the stage, the interstitial check first.
 */
#include "chapters/quickwoo/screens/QKW_GameOverScreen.hpp"

#include "chapters/quickwoo/QKW_GameConstants.hpp"
#include "kit/Kit.hpp"

namespace tv::quickwoo {

using kit::Hub;

void QKW_GameOverScreen::initialize() {
    showEnding("QKW_GameOverScreenUI", Pose::Annoyed, cell::loseTexts);
    Hub::logEvent(QKW_GameVariables::dateEvent("Lose"),
                  {{"Property", QKW_GameVariables::loseReason}});
    kit::sounds().playSound(sound::intro);
    kit::sounds().playSound(sound::lose, false);
    Hub::send({stageEvent::checkInterstitial, stageEvent::showYoYo, stageEvent::rateApp,
               stageEvent::showTopBanner});
}

} // namespace tv::quickwoo
