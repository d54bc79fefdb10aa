#pragma once

#include "chapters/quickwoo/game/DateFigure.hpp"
#include "kit/screens/BaseScreen.hpp"

namespace tv::quickwoo {

// What the win and the lose screen share: the date, a closing line and the ways onward.
class EndScreen : public kit::BaseScreen {
protected:
    // `firstTexts` holds, by gender, the cell of the closing line of a list's first date.
    void showEnding(std::string_view clipId, Pose pose, std::span<const int, 2> firstTexts);

private:
    void onPlayAgain();
    void onLevelSelect();
    void onToggle();
};

} // namespace tv::quickwoo
