#pragma once

#include "tools/drive/Driver.hpp"

#include <deque>

namespace tv::envybird {

// Plays a date by touches. All that she does answers what the screen showed `reactionMs` before:
// she holds the park while no passer-by is in sight, lets go at a walker's alert, and taps
// each bonus object while its prompt shows.
class Player {
public:
    enum class Holding { Careful, Always, Never };

    explicit Player(Driver& driver) : driver_(driver) {}

    Holding holding = Holding::Careful;
    bool pranks = true;
    double reactionMs = 300;

    // Stops at an end screen too, and says whether it got what it waited for.
    bool playUntil(const std::function<bool()>& condition);
    // True for a win.
    bool finishLevel();
    // True for a loss.
    bool loseLevel();

private:
    struct Sight {
        double time = 0;
        bool popup = false;
        bool alert = false;
        bool walker = false;
        bool bonusPhase = false;
        bool girlIdle = false;
        std::optional<Point> prompt;
    };

    Sight look();
    void act(const Sight& sight);
    void hold(bool down);

    Driver& driver_;
    std::deque<Sight> sights_;
    bool down_ = false;
    bool warned_ = false;
    bool walkerCame_ = false;
    double busyUntil_ = 0;
};

} // namespace tv::envybird
