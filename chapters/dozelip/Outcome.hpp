#pragma once

#include "chapters/dozelip/Levels.hpp"

namespace tv::dozelip {

// How play stands, and at its end what the result and lose screens are told.
struct Outcome {
    // -1 when every onlooker has caught the couple after a missed event.
    int livesLeft = livesAtStart;
    int scoreAdd = 0;
    bool timeUp = false;
    // The timed event was missed.
    bool lossChanllenge = false;
    // The length of an endless run.
    int kissSeconds = 0;
};

} // namespace tv::dozelip
