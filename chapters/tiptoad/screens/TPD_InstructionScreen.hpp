#pragma once

#include "kit/screens/BaseScreen.hpp"

namespace tv::tiptoad {

// Four pages of rules before the first room.
class TPD_InstructionScreen : public kit::BaseScreen {
private:
    void initialize() override;
    void showPage(int page);
    void onContinue();
    void onSkip();

    int page_ = 0;
};

} // namespace tv::tiptoad
