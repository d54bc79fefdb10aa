#pragma once

#include "kit/screens/BaseScreen.hpp"

namespace tv::hideahoo {

// The title: the stage, the logo, and Play once the intro is over.
class HDH_StartScreen : public kit::BaseScreen {
private:
    void initialize() override;
    void onIntroEnd();
    void onPlay();
};

} // namespace tv::hideahoo
