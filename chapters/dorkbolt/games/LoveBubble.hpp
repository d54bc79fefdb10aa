#pragma once

#include "runtime/timeline/MovieClip.hpp"

namespace tv::dorkbolt {

// Stays hidden, and tries a new place every frame, until it is clear of all the obstacles.
class LoveBubble : public MovieClip {
public:
    static constexpr int ripeFrame = 10;
    static constexpr int burstFrame = 11;

    explicit LoveBubble(std::vector<const DisplayObject*> obstacles);

    // Fully appeared, and not yet bursting.
    bool isRipe() const { return currentFrame() == ripeFrame; }
    void burst();

private:
    void findRoom();

    std::vector<const DisplayObject*> obstacles_;
};

} // namespace tv::dorkbolt
