#pragma once

#include "kit/screens/BaseScreen.hpp"

namespace tv::globesmack {

// The five cities, with their stars and the sum of all stars.
class GBS_SelectionScreen : public kit::BaseScreen {
private:
    void initialize() override;
    void startLevel(int level);
};

} // namespace tv::globesmack
