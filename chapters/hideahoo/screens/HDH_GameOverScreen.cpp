/*
 * Builds the screen for a lost level, wiring its buttons through the shared helpers and recording
 * the loss in the progress store.
 */
#include "chapters/hideahoo/screens/HDH_GameOverScreen.hpp"

#include "chapters/hideahoo/HDH_GameVariables.hpp"
#include "chapters/hideahoo/HDH_Levels.hpp"
#include "kit/Kit.hpp"

namespace tv::hideahoo {

using kit::Hub;

void HDH_GameOverScreen::initialize() {
    setUI("HDH_GameOverScreenUI");
    Hub::logEvent("End Screen");
    wirePlayAgain("mc.playAgain_btn");
    wireLevelSelect("mc.selectBtn");
    kit::sounds().playSound(sound::music);
    Hub::send({stageEvent::checkInterstitial, stageEvent::showTopBanner, stageEvent::showYoYo,
               stageEvent::rateApp});
    wireShopButtons();
    // Sets and flushes the flag that lostSinceStart reads; it stays set until getSharedData clears
    // it at the next start of the module.
    HDH_GameVariables::markLost();
    Hub::logEvent("HDH - Lose " + levelTag());
    UI().text("mc.g_txt").setText(Hub::chapterTxt()["M"]);
    label("mc.selectBtn", "I");
    label("mc.playAgain_btn", "J");
    label("mc.rateUS_btn", "L");
}

} // namespace tv::hideahoo
