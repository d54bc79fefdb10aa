#pragma once

#include "kit/screens/BaseScreen.hpp"

namespace tv::flaskflirt {

// The title: the couple, the flasks on the shelf, and Play.
class KVB_StartScreen : public kit::BaseScreen {
private:
    void initialize() override;
    void onPlay();
};

} // namespace tv::flaskflirt
