#pragma once

#include "kit/screens/BaseScreen.hpp"

namespace tv::quickwoo {

// Asks, once, what the dates are to call the player.
class QKW_NameScreen : public kit::BaseScreen {
private:
    void initialize() override;
    void focusField();
    void onNext();
};

} // namespace tv::quickwoo
