#pragma once

#include "runtime/time/Timer.hpp"
#include "runtime/timeline/MovieClip.hpp"

namespace tv::gownglow {

// A card: frame 1 its back, frames 2 to 47 the faces. A flip narrows it to nothing, changes the
// picture and widens it again, in six steps.
class Card2Flip : public MovieClip {
public:
    explicit Card2Flip(const ClipSource& source);

    int cardface = 0;

    void startFlip(int target);
    bool isFlipping() const { return steps_.isRunning(); }

    static constexpr int backFrame = 1;

private:
    void step();

    Timer steps_{41};
    int stepsLeft_ = 0;
    int target_ = backFrame;
};

} // namespace tv::gownglow
