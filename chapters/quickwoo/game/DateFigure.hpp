#pragma once

#include "chapters/quickwoo/QKW_GameVariables.hpp"
#include "runtime/timeline/MovieClip.hpp"

namespace tv::quickwoo {

// The frames of a date's clip.
enum class Pose { Listening = 1, Pleased, Annoyed };

// Has a screen's figure show the current date, in that date's own setting.
inline void showDate(const MovieClip& screen, Pose pose) {
    screen.clip("allchar").gotoAndStop(QKW_GameVariables::gender() + 1);
    screen.clip("allchar.mc").gotoAndStop(QKW_GameVariables::currentLevel + 1);
    screen.clip("allchar.mc.char").gotoAndStop(static_cast<int>(pose));
}

} // namespace tv::quickwoo
