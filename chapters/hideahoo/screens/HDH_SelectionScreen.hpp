#pragma once

#include "kit/screens/BaseScreen.hpp"

namespace tv::hideahoo {

// Four tiles, with the stars won on each; only open levels take a tap.
class HDH_SelectionScreen : public kit::BaseScreen {
private:
    void initialize() override;
    void onTile(int level);
};

} // namespace tv::hideahoo
