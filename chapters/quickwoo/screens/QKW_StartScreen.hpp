#pragma once

#include "kit/screens/BaseScreen.hpp"

namespace tv::quickwoo {

// The title. Its button leads to whatever the profile still lacks.
class QKW_StartScreen : public kit::BaseScreen {
private:
    void initialize() override;
    void onPlay();
};

} // namespace tv::quickwoo
