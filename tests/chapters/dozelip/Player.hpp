#pragma once

#include "tools/drive/Driver.hpp"

#include <deque>

namespace tv::dozelip {

struct Habits {
    double reactionMs = 300;
    // A further wait before kissing again, once the coast is clear.
    double hesitationMs = 0;
    bool heedsWarnings = true;
    bool tapsTheItem = true;
};

// Plays a level or an endless run by touches alone, from what the screen showed a moment ago.
class Player {
public:
    explicit Player(Driver& driver, Habits habits = {}) : driver_(driver), habits_(habits) {}

    // Until the condition holds, which it returns, or until play is over. The finger may stay down.
    bool playUntil(const std::function<bool()>& condition);
    // Until play is over; true if that is on the result screen.
    bool play();

private:
    struct Sight {
        double time = 0;
        bool danger = false;
        bool kissing = false;
        bool itemCalls = false;
    };

    Sight look();
    void act(const Sight& sight);
    void lift();

    Driver& driver_;
    Habits habits_;
    std::deque<Sight> sights_;
    bool fingerDown_ = false;
    double lastTouch_ = 0;
    double lastDanger_ = 0;
};

} // namespace tv::dozelip
