#pragma once

#include "kit/screens/BaseScreen.hpp"

namespace tv::quickwoo {

// Asks, once, whom the player would like to date.
class QKW_GenderSelectScreen : public kit::BaseScreen {
private:
    void initialize() override;
    void choose(int gender);
};

} // namespace tv::quickwoo
