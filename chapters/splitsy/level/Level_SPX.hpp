#pragma once

#include "chapters/splitsy/Levels.hpp"
#include "runtime/timeline/MovieClip.hpp"

namespace tv::splitsy {

// A park level: the clock, the HUD and the old man's lust meter with the dog that calms him.
// It is made afresh each time the root enters a level frame, and dropped when it leaves.
class Level_SPX : public MovieClip {
public:
    explicit Level_SPX(const ClipSource& source) : MovieClip(source) {}

    void start(int level);

    int intialTime = 0;
    double lust = 0;
    int scaleYNew = 0;
    // The dark heart is held, and the dog has gone to the old man.
    bool oldMeter = false;
    bool loseByLust = false;

private:
    void onTick();
    bool gameTimer();
    bool lustFillRate();
    void oldManMeter();
    void onDarkHeartPress();
    void onDarkHeartRelease();
    void removeEvents();

    const LevelRules* rules_ = nullptr;
};

} // namespace tv::splitsy
