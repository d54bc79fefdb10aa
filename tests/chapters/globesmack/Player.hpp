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
        // Only told apart from the others: it may be gone by the time she acts on the sight.
        const DisplayObject* object = nullptr;
    };
    struct Sight {
        double time = 0;
        std::vector<Heart> hearts;
    };

    Sight look();
    void act(const Sight& sight);
    // Whether she has tapped at this heart since then, whether or not the tap burst it.
    bool tappedSince(const Heart& heart, double time) const;

    Driver& driver_;
    std::deque<Sight> sights_;
    struct Tap {
        const DisplayObject* heart = nullptr;
        Point at;
        double time = 0;
    };
    std::vector<Tap> taps_;
    Point finger_{512, 600};
    // The heart that the finger is on its way to, where she saw it, and when the finger comes down.
    std::optional<Tap> reach_;
};

} // namespace tv::globesmack
