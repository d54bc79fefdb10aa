/*
 * Tosses a coin at the end of two timeline sections to replay or move on.
 */
#include "chapters/dozelip/IdleLoop.hpp"

#include "runtime/core/Random.hpp"

namespace tv::dozelip {

IdleLoop::IdleLoop(const ClipSource& source) : MovieClip(source) {
    repeatAtRandom("first", "second");
    repeatAtRandom("second", "rest");
}

void IdleLoop::repeatAtRandom(const Frame& section, const Frame& nextSection) {
    // If "second" starts on frame 40, the script for "first" sits on 39.
    addFrameScript(frameNumber(nextSection) - 1, this, [this, start = frameNumber(section)] {
        if (randomInt(1, 2) == 1) {
            gotoAndPlay(start);
        }
    });
}

} // namespace tv::dozelip
