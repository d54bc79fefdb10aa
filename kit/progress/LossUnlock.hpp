#pragma once

#include "kit/timeline/GameObj.hpp"

namespace tv::kit {

// The three-loss unlock: a player who loses three times where the way on is still locked gets the
// next level anyway. There is one count for all levels, for one visit: losses counted on one level
// carry over to the next level played, and nothing of it is stored.
class LossUnlock {
public:
    // Whether the losses of the last level count. Where none follows it, a third loss there opens
    // nothing and only starts the count again.
    enum class LastLevel { NotCounted, Counted };

    LossUnlock(int lastLevel, LastLevel last) : lastLevel_(lastLevel), last_(last) {}

    // Counts a loss of `level`: below the last level while the next level is locked, and on the
    // last level as the constructor says. True when the count reaches three; it then starts again,
    // and the caller opens the next level, where there is one.
    bool countLoss(int level, bool nextIsOpen);
    // The same, and on a third loss the next level of the record opens. The caller flushes.
    bool countLoss(GameObj& record, int level);

    // Next after a win starts the count again.
    void restart() { losses_ = 0; }
    int losses() const { return losses_; }

private:
    static constexpr int lossesToUnlock = 3;

    int lastLevel_;
    LastLevel last_;
    int losses_ = 0;
};

} // namespace tv::kit
