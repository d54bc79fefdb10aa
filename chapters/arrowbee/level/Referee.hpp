#pragma once

namespace tv::arrowbee {

// Decides, once a second, when an arrow's turn is over and what comes of it.
class Referee {
public:
    enum class Call {
        PlayOn,
        Missed, // The arrow is tracked no longer, but stays for another second.
        NextArrow,
        Won,
        LostDespiteStrike,
        LostByMiss,
    };

    explicit Referee(int coupleTime) : coupleTime(coupleTime) {}

    // Ticks from an arrow's first couple strike to the end of its turn.
    int coupleTime;

    // A strike on a couple outweighs any miss of the same arrow.
    void coupleStruck() { isCoupleHit_ = true; }
    void arrowSpent() { isArrowDead_ = true; }

    Call tick(bool areAllStruck, bool isLastArrow);

private:
    Call endTurn(Call call);

    bool isCoupleHit_ = false;
    bool isArrowDead_ = false;
    int winCounter_ = 0;
    int arrowDeadCounter_ = 0;
};

} // namespace tv::arrowbee
