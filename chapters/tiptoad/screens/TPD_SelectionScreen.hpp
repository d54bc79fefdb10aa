#pragma once

#include "kit/screens/BaseScreen.hpp"

namespace tv::tiptoad {

// The three rooms, the locked ones shut.
class TPD_SelectionScreen : public kit::BaseScreen {
private:
    void initialize() override;
    void startLevel(int level);
};

} // namespace tv::tiptoad
