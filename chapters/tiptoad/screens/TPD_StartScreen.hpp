/*
 * Declares the title screen, whose play button leads to the selection.
 */
#pragma once

#include "kit/screens/BaseScreen.hpp"

namespace tv::tiptoad {

// The title.
class TPD_StartScreen : public kit::BaseScreen {
private:
    void initialize() override;
    void onPlay();
};

} // namespace tv::tiptoad
