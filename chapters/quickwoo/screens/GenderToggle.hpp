#pragma once

#include "chapters/quickwoo/QKW_GameConstants.hpp"
#include "chapters/quickwoo/QKW_GameVariables.hpp"
#include "kit/Kit.hpp"

namespace tv::quickwoo {

// Has a screen's toggle offer the list that is not the current one.
inline void labelGenderToggle(const MovieClip& screen) {
    const bool datesMen = QKW_GameVariables::gender() == QKW_GameVariables::male;
    screen.text("change_flirt.txt")
        .setText(kit::Hub::chapterTxt().cell(datesMen ? cell::offerWomen : cell::offerMen));
}

} // namespace tv::quickwoo
