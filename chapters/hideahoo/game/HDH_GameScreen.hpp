#pragma once

#include "chapters/hideahoo/HDH_Levels.hpp"
#include "kit/screens/BaseScreen.hpp"
#include "runtime/time/Timer.hpp"

namespace tv::hideahoo {

// One level: the star hides in a box, the boxes change places, and the player has one guess.
class HDH_GameScreen : public kit::BaseScreen {
protected:
    void terminate() override;

private:
    void initialize() override;
    void onFinishAnim();
    void onChangePos();
    void startSwap();
    void slide(int index, double rotation);
    void onChangeBoxPos(MovieClip* box);
    void onDelayEnd();
    void OnGuessScreen();
    void onGuessTick();
    void onSelectBox(int index);

    int _level = 1;
    int totalMoves = baseMoves;
    int moveCount = 0;
    bool moveComplete = true;
    int _timer = 0;
    int _total = 0;
    std::vector<MovieClip*> pos;
    // Who is in each ring position, changed by every swap; fixed once the swaps are over.
    std::array<int, maxBoxes> ids_{};
    std::array<int, maxBoxes> boxIds_{};
    Timer _guessTimer{1000, guessSeconds};
};

// A box's picture stands upright on the stage however the box and the ring are turned.
void standUpright(MovieClip& box, double ringRotation);

} // namespace tv::hideahoo
