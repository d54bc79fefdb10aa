#pragma once

#include "kit/screens/BaseScreen.hpp"

namespace tv::quickwoo {

// Two pages of rules before the first date of a list.
class QKW_InstructionScreen : public kit::BaseScreen {
private:
    void initialize() override;
    void onTap();
};

} // namespace tv::quickwoo
