/*
 * Shows the title with its sound and a labelled play button, whose click logs the start and
 * switches to the level selection.
 */
#include "chapters/flaskflirt/screens/KVB_StartScreen.hpp"

#include "chapters/flaskflirt/KVB_GameConstants.hpp"
#include "chapters/flaskflirt/screens/KVB_SelectionScreen.hpp"
#include "kit/Kit.hpp"

namespace tv::flaskflirt {

using kit::Hub;

// setUI comes first, as the label and the button are looked up in it.
void KVB_StartScreen::initialize() {
    setUI("KVB_StartScreenUI");
    kit::sounds().playSound(sound::intro);
    UI().text("playBtn.txt").setText(Hub::chapterTxt().cell(cell::play));
    addListener(UI().child("playBtn"), event::click, &KVB_StartScreen::onPlay);
}

void KVB_StartScreen::onPlay() {
    Hub::logEvent("VIALX - Start Game");
    switchTo<KVB_SelectionScreen>();
}

} // namespace tv::flaskflirt
