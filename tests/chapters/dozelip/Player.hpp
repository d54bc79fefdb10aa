#pragma once

#include "tools/drive/Driver.hpp"

#include <deque>
#include <random>

namespace tv::dozelip {

struct Habits {
    // How late the player acts on what the screen shows: reactionMs, give or take this share of it,
    // drawn anew whenever a watcher comes or goes.
    double reactionMs = 300;
    double reactionSpread = 0.25;
    unsigned luck = 1;
    // A further wait before kissing again, once the coast is clear.
    double hesitationMs = 0;
    bool heedsWarnings = true;
    bool tapsTheItem = true;
};

// Plays a level or an endless run by touches alone, from what the screen showed a moment ago.
class Player {
public:
    explicit Player(Driver& driver, Habits habits = {})
        : driver_(driver), habits_(habits), random_(habits.luck) {}

    // Until the condition holds, which it returns, or until play is over. The finger may stay down.
    bool playUntil(const std::function<bool()>& condition);
    // Until play is over; true if that is on the result screen.
    bool play();

private:
    struct Sight {
        double time = 0;
        double due = 0; // When the player acts on it.
        bool danger = false;
        bool kissing = false;
        bool itemCalls = false;
    };

    Sight look();
    double reactionFor(const Sight& sight);
    void act(const Sight& sight);
    void lift();

    Driver& driver_;
    Habits habits_;
    std::mt19937 random_;
    double reactionMs_ = 0;
    std::deque<Sight> sights_;
    bool fingerDown_ = false;
    double lastTouch_ = 0;
    double lastDanger_ = 0;
};

} // namespace tv::dozelip
