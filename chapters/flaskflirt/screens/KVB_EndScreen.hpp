#pragma once

#include "kit/screens/BaseScreen.hpp"

namespace tv::flaskflirt {

// What the win and the game-over screens share: the level's backdrop and the ways on.
class KVB_EndScreen : public kit::BaseScreen {
protected:
    // Shows the level's backdrop and labels the shared buttons and the heading.
    void dressUp(int headingCell);
    void wirePlayAgainAndLevelSelect();
    void wireShopButtons();
    // "(n)", n the level number.
    static std::string levelTag();

private:
    void onPlayAgain();
    void onLevelSelect();
};

} // namespace tv::flaskflirt
