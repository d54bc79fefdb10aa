#pragma once

#include "runtime/timeline/MovieClip.hpp"

namespace tv::gownglow {

class Game_GWZ;

// The level-complete panel: rates the score, keeps the level's best stars, unlocks its prizes
// and the next level, and tells the game timeline when its animation is over.
class mc_levelComplete_7 : public MovieClip {
public:
    explicit mc_levelComplete_7(const ClipSource& source);

    static constexpr int lastFrame = 51;
    int star = 0;

private:
    void setUp();
    Game_GWZ& game() const;
};

// The stars of a won level's score against its reference: 1, 2 from 60 percent, 3 from 95.
int starsOfWin(double score, double reference);

} // namespace tv::gownglow
