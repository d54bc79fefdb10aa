/*
 * Plays the intro clip and waits for its last frame before it labels the Play button and listens
 * to it; Play leads to level selection.
 */
#include "chapters/hideahoo/screens/HDH_StartScreen.hpp"

#include "chapters/hideahoo/HDH_Levels.hpp"
#include "chapters/hideahoo/screens/HDH_SelectionScreen.hpp"
#include "kit/Kit.hpp"

namespace tv::hideahoo {

using kit::Hub;

void HDH_StartScreen::initialize() {
    MovieClip& intro = setUI("HDH_StartScreenUI");
    intro.addFrameScript(intro.totalFrames(), this, &HDH_StartScreen::onIntroEnd);
    kit::sounds().playSound(sound::music);
}

void HDH_StartScreen::onIntroEnd() {
    // Without the stop the clip would loop, reach its last frame again and add another click
    // listener.
    UI().stop();
    addListener(UI().child("start_btn"), event::click, &HDH_StartScreen::onPlay);
    UI().text("start_btn.txt").setText(Hub::chapterTxt()["B"]);
}

void HDH_StartScreen::onPlay() {
    Hub::logEvent("HDH - Start Game");
    switchTo<HDH_SelectionScreen>();
}

} // namespace tv::hideahoo
