/*
 * Keeps the inventory's arrow counts, which all code in the chapter shares.
 */
#include "chapters/arrowbee/VarRegistry.hpp"

namespace tv::arrowbee {

void VarRegistry::DecrementArrows() {
    for (int box = 0; box < boxCount; ++box) {
        if (isBoxClicked[box]) {
            --boxNumber[box];
            ++boxArrow[box];
        }
    }
}

// Leaves the limits, the flags of what was shown and isArrowShot alone.
void VarRegistry::resetEverything() {
    currentArrowNumber = ArrowKind::None;
    isBoxClicked = {};
    boxNumber = {};
    boxArrow = {};
}

} // namespace tv::arrowbee
