#pragma once

#include "chapters/hideahoo/HDH_Levels.hpp"

namespace tv::hideahoo {

// Two neighbouring boxes that pass each other, each turned to face the other's place.
struct HDH_Swap {
    int first;
    int second;
    double firstRotation;
    double secondRotation;
};

// The swap for two different ring indices drawn at random. Boxes that are not neighbours on the
// level's grid stand for a fixed pair of neighbours at the same distance in the ring.
HDH_Swap chooseSwap(int level, int num1, int num2);

// A whole number from min to max, both included.
int randomRange(int min, int max);

// Draws two different ring indices and chooses their swap.
HDH_Swap drawSwap(int level);

} // namespace tv::hideahoo
