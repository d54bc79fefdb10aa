#pragma once

#include "kit/screens/BaseScreen.hpp"

namespace tv::globesmack {

// The five kinds of heart, before the first city.
class GBS_InstructionScreen : public kit::BaseScreen {
private:
    void initialize() override;
};

} // namespace tv::globesmack
