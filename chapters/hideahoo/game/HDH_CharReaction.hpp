#pragma once

#include "kit/screens/BaseScreen.hpp"

namespace tv::hideahoo {

// The picked box opens, and whoever was in it shows how they feel about being found.
class HDH_CharReaction : public kit::BaseScreen {
private:
    void initialize() override;
    void checkWinLoseScreen();
};

} // namespace tv::hideahoo
