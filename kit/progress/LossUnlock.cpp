/*
 * Keeps one running count of losses and opens the next level on the third.
 */
#include "kit/progress/LossUnlock.hpp"

namespace tv::kit {

bool LossUnlock::countLoss(int level, bool nextIsOpen) {
    const bool counts = level >= lastLevel_ ? last_ == LastLevel::Counted : !nextIsOpen;
    // A loss that does not count leaves the count as it is, without resetting it.
    if (!counts || ++losses_ < lossesToUnlock) {
        return false;
    }
    restart();
    return true;
}

bool LossUnlock::countLoss(GameObj& record, int level) {
    if (!countLoss(level, record.isUnlocked(level + 1))) {
        return false;
    }
    record.unlock(level + 1);
    return true;
}

} // namespace tv::kit
