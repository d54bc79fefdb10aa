#include "chapters/quickwoo/screens/QKW_NameScreen.hpp"

#include "chapters/quickwoo/QKW_GameConstants.hpp"
#include "chapters/quickwoo/QKW_GameVariables.hpp"
#include "chapters/quickwoo/screens/QKW_SelectionScreen.hpp"
#include "kit/Kit.hpp"

namespace tv::quickwoo {

using kit::Hub;

void QKW_NameScreen::initialize() {
    kit::sounds().playSound(sound::intro);
    setUI("QKW_NameScreenUI");
    focusField();
    addListener(UI(), event::click, &QKW_NameScreen::focusField);
    addListener(UI().child("next_btn"), event::click, &QKW_NameScreen::onNext);
}

// The field is all there is to type into, so it gets the focus back after any tap.
void QKW_NameScreen::focusField() {
    stage()->setFocus(&UI().text("name_mc.txt"));
}

void QKW_NameScreen::onNext() {
    const std::string& typed = UI().text("name_mc.txt").text();
    if (typed.empty()) {
        Hub::showMessage(Hub::chapterTxt().cell(cell::emptyName));
        return;
    }
    QKW_GameVariables::setName(typed);
    switchTo<QKW_SelectionScreen>();
}

} // namespace tv::quickwoo
