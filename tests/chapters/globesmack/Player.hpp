#pragma once

#include "tools/drive/Driver.hpp"

#include <deque>

namespace tv::globesmack {

// Bursts hearts by touches. She acts on what the screen showed `reactionMs` before, and moves her
// finger from heart to heart at a human pace: the smaller and farther the heart, the longer.
class Player {
public:
    explicit Player(Driver& driver) : driver_(driver) {}

    double reactionMs = 300;
    // Taps only the dark hearts, as a player who does all wrong.
    bool tapsBlack = false;
    bool taps = true;
    // Stops early once this holds.
    std::function<bool()> playUntil;

    // Plays until an end screen shows. True for a win.
    bool finishLevel();

private:
    struct Heart {
        Point at;
        std::string kind;
        double width = 0;
    };
    struct Sight {
        double time = 0;
        std::vector<Heart> hearts;
    };

    Sight look();
    void act(const Sight& sight);
    bool tappedSince(Point at, double time) const;

    Driver& driver_;
    std::deque<Sight> sights_;
    std::vector<std::pair<Point, double>> taps_;
    Point finger_{512, 600};
    // Where the finger is on its way to, and when it comes down there.
    std::optional<std::pair<Point, double>> reach_;
};

} // namespace tv::globesmack
