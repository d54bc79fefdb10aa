/*
 * Shows the title with the intro sound and waits for the play button, which logs the start of the
 * game and moves on to the room selection.
 */
#include "chapters/tiptoad/screens/TPD_StartScreen.hpp"

#include "chapters/tiptoad/TPD_GameConstants.hpp"
#include "chapters/tiptoad/screens/TPD_SelectionScreen.hpp"
#include "kit/Kit.hpp"

namespace tv::tiptoad {

using kit::Hub;

void TPD_StartScreen::initialize() {
    kit::sounds().playSound(sound::intro);
    setUI("TPD_StartScreenUI");
    addListener(UI().child("playBtn"), event::click, &TPD_StartScreen::onPlay);
}

void TPD_StartScreen::onPlay() {
    Hub::logEvent("TPD - Start Game");
    switchTo<TPD_SelectionScreen>();
}

} // namespace tv::tiptoad
