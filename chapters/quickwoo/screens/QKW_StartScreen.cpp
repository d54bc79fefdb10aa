/*
 * Opens the title and, on play, sends the player to the first step not yet done.
 */
#include "chapters/quickwoo/screens/QKW_StartScreen.hpp"

#include "chapters/quickwoo/QKW_GameConstants.hpp"
#include "chapters/quickwoo/QKW_GameVariables.hpp"
#include "chapters/quickwoo/screens/QKW_GenderSelectScreen.hpp"
#include "chapters/quickwoo/screens/QKW_NameScreen.hpp"
#include "chapters/quickwoo/screens/QKW_SelectionScreen.hpp"
#include "kit/Kit.hpp"

namespace tv::quickwoo {

using kit::Hub;

void QKW_StartScreen::initialize() {
    kit::sounds().playSound(sound::intro);
    setUI("QKW_StartScreenUI");
    addListener(UI().child("playBtn"), event::click, &QKW_StartScreen::onPlay);
}

void QKW_StartScreen::onPlay() {
    Hub::logEvent("QKW - Start Game");
    // Gender is tested before name, in the order in which the screens ask. A player who chose a
    // list but left without giving a name comes back to the name screen; with both stored, play
    // goes straight to the selection.
    if (QKW_GameVariables::gender() == QKW_GameVariables::notChosen) {
        switchTo<QKW_GenderSelectScreen>();
    } else if (QKW_GameVariables::name().empty()) {
        switchTo<QKW_NameScreen>();
    } else {
        switchTo<QKW_SelectionScreen>();
    }
}

} // namespace tv::quickwoo
