/*
 * Labels the play button and, on a click, logs the start and switches to GBS_SelectionScreen.
 * setUI comes before the lookups through UI(), which need the layout it sets.
 */
#include "chapters/globesmack/screens/GBS_StartScreen.hpp"

#include "chapters/globesmack/GBS_GameConstants.hpp"
#include "chapters/globesmack/screens/GBS_SelectionScreen.hpp"
#include "kit/Kit.hpp"

namespace tv::globesmack {

using kit::Hub;

void GBS_StartScreen::initialize() {
    kit::sounds().playSound(sound::intro);
    setUI("GBS_StartScreenUI");
    UI().text("playBtn.txt").setText(Hub::chapterTxt()["B"]);
    addListener(UI().child("playBtn"), event::click, &GBS_StartScreen::onPlay);
}

void GBS_StartScreen::onPlay() {
    Hub::logEvent("GBS - Start Game");
    switchTo<GBS_SelectionScreen>();
}

} // namespace tv::globesmack
