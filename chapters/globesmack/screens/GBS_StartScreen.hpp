#pragma once

#include "kit/screens/BaseScreen.hpp"

namespace tv::globesmack {

// The title, with its one button.
class GBS_StartScreen : public kit::BaseScreen {
private:
    void initialize() override;
    void onPlay();
};

} // namespace tv::globesmack
