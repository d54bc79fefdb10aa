#pragma once

#include "tools/drive/Driver.hpp"

#include <deque>

namespace tv::dorkbolt {

// Plays a level by touches. All that she does answers what the screen showed 300 ms before.
class Player {
public:
    enum class Running { Dodge, Ram, Straight };

    explicit Player(Driver& driver) : driver_(driver) {}

    Running running = Running::Dodge;
    bool pushes = true;
    bool kisses = true;
    // Called after every frame.
    std::function<void()> watch;

    // Both stop at an end screen too, and say whether they got what they waited for.
    bool playUntil(const std::function<bool()>& condition);
    bool playUntil(std::string_view name);
    // True for a win.
    bool finishLevel() { return playUntil("customLevelWin"); }

    // By so many units down the screen.
    void swipe(double travel);

private:
    struct Sight {
        double time = 0;
        std::vector<Point> creeps;
        std::optional<Point> button; // A Next, or a bubble that is ready.
        bool swipeCard = false;
        bool pushAway = false;
        bool street = false;
    };

    Sight look();
    void act(const Sight& sight);
    void steer(const std::vector<Point>& creeps);
    void rest(double ms) { busyUntil_ = now() + ms; }

    Driver& driver_;
    std::deque<Sight> sights_;
    double busyUntil_ = 0;
};

// 0 to 2 from the top, for anyone in a lane.
int laneAt(double y);

} // namespace tv::dorkbolt
