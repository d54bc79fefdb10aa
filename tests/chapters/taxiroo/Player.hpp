#pragma once

#include "tools/drive/Driver.hpp"

#include <deque>

namespace tv::taxiroo {

// Rides by touches. All that she does answers what the screen showed a moment before.
class Player {
public:
    enum class Kissing {
        Careful,    // Lets go when a watcher warns, and kisses again once no one looks.
        Regardless, // Kisses whatever happens.
        Never,
    };

    explicit Player(Driver& driver) : driver_(driver) {}

    Kissing kissing = Kissing::Careful;
    double reactionMs = 300;
    // Varies how long she waits before kissing again.
    void reseed(std::uint64_t seed) { seed_ = seed; }

    // True for a win; false for a loss, or if the ride never ends.
    bool finishLevel();
    // Stops at a result screen too.
    bool playUntil(const std::function<bool()>& condition);

private:
    struct Sight {
        double time = 0;
        std::optional<Point> nextButton;
        bool watched = false; // A watcher warns or looks.
        bool coupleKisses = false;
    };

    Sight look();
    void act(const Sight& sight);
    void press();
    void release();
    bool rideIsOver();

    Driver& driver_;
    std::deque<Sight> sights_;
    bool pressed_ = false;
    double busyUntil_ = 0;
    double calmSince_ = 0;
    std::uint64_t seed_ = 1;
    int presses_ = 0;
};

} // namespace tv::taxiroo
