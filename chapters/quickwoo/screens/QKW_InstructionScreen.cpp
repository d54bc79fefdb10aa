/*
 * Turns the instruction clip one frame per tap and starts the date on a tap at its last frame. The
 * clip's own length sets the number of pages.
 */
#include "chapters/quickwoo/screens/QKW_InstructionScreen.hpp"

#include "chapters/quickwoo/game/QKW_GameScreen.hpp"
#include "kit/Kit.hpp"

namespace tv::quickwoo {

using kit::Hub;

void QKW_InstructionScreen::initialize() {
    setUI("QKW_InstructionScreenUI");
    addListener(UI(), event::click, &QKW_InstructionScreen::onTap);
    Hub::send({stageEvent::hideYoYo, stageEvent::showTopBanner});
    kit::sounds().playSound(sound::intro);
}

void QKW_InstructionScreen::onTap() {
    if (UI().isOnLastFrame()) {
        switchTo<QKW_GameScreen>();
    } else {
        kit::sounds().playSound(sound::tap, false);
        UI().gotoAndStop(UI().currentFrame() + 1);
    }
}

} // namespace tv::quickwoo
