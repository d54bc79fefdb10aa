#pragma once

#include "kit/screens/BaseScreen.hpp"

namespace tv::tiptoad {

// What the win and the game-over screens share: two lines for the level, the way back to the
// rooms, another go, and the links to more games, rating and achievements.
class EndScreen : public kit::BaseScreen {
protected:
    // `firstLine` is the first of the level 1 pair; each level has the next pair.
    void showEnding(std::string_view clipId, int firstLine, std::string_view playAgainButton);

private:
    void onPlayAgain();
    void onLevelSelect();
};

} // namespace tv::tiptoad
