/*
 * Stores which list the player picks, logs the choice and moves on to the name screen.
 */
#include "chapters/quickwoo/screens/QKW_GenderSelectScreen.hpp"

#include "chapters/quickwoo/QKW_GameConstants.hpp"
#include "chapters/quickwoo/QKW_GameVariables.hpp"
#include "chapters/quickwoo/screens/QKW_NameScreen.hpp"
#include "kit/Kit.hpp"

namespace tv::quickwoo {

using kit::Hub;

void QKW_GenderSelectScreen::initialize() {
    kit::sounds().playSound(sound::intro);
    setUI("QKW_GenderSelectScreenUI");
    for (const int gender : {QKW_GameVariables::female, QKW_GameVariables::male}) {
        // The clip names are built from the gender constants, so changing a constant's value means
        // renaming its clip. The lambda copies the loop's value, which is gone when the tap comes.
        addListener(UI().child("mc_" + std::to_string(gender)), event::click,
                    [this, gender] { choose(gender); });
    }
}

void QKW_GenderSelectScreen::choose(int gender) {
    QKW_GameVariables::setGender(gender);
    Hub::logEvent(gender == QKW_GameVariables::male ? "QKW - Select Male" : "QKW - Select Female");
    switchTo<QKW_NameScreen>();
}

} // namespace tv::quickwoo
