#pragma once

#include "kit/screens/BaseScreen.hpp"

namespace tv::hideahoo {

// What the win and the game-over screens share. Their panels name their buttons differently.
class HDH_EndScreen : public kit::BaseScreen {
protected:
    // Rate, more games and achievements; and the face of whoever was found.
    void wireShopButtons();
    void wirePlayAgain(std::string_view button);
    void wireLevelSelect(std::string_view button);
    // A button's field `txt`.
    void label(std::string_view button, std::string_view textKey);
    std::string levelTag() const;

private:
    void onPlayAgain();
    void onLevelSelect();
};

} // namespace tv::hideahoo
