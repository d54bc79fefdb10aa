#pragma once

#include "tools/drive/Driver.hpp"

#include <deque>
#include <map>

namespace tv::tiptoad {

// Plays a room by touches. It knows the carpet of each room and how fast the couple walks, and
// of the game only what the screen showed `reactionMs` before: who is turning round or looking,
// and where their shadows lie.
class Player {
public:
    enum class Style {
        // Walks on while nobody who could see the way ahead looks, and crosses a shadow only just
        // after its watcher has looked away.
        Careful,
        // Holds on to the right half all the time, pressing again after every catch.
        Reckless,
        // Touches nothing.
        Idle,
    };

    explicit Player(Driver& driver) : driver_(driver) {}

    Style style = Style::Careful;
    double reactionMs = 300;

    // Plays the room on show until an end screen comes; true if it is the win.
    bool playLevel(int level);
    // Plays until the condition holds, or an end screen comes; whether the condition held.
    bool playUntil(int level, const std::function<bool()>& condition);

private:
    struct Sight {
        double time;
        std::map<int, std::string> poses;
        // The stretches of carpet, in units along it, that each visible shadow covers.
        std::map<int, std::vector<bool>> shadows;
    };

    Sight look() const;
    void learn(const Sight& sight);
    bool mayWalk(const Sight& sight, double at) const;
    double progress() const;
    void hold(bool walking);

    Driver& driver_;
    int level_ = 0;
    std::vector<Point> carpet_; // A point each unit along the path.
    double speed_ = 0;          // Units a second.
    std::deque<Sight> seen_;
    std::map<int, std::vector<bool>> zones_; // All that each shadow was seen to cover.
    std::map<int, double> lookedAway_;       // When each watcher was last seen to stop looking.
    std::map<int, std::string> lastPose_;
    std::map<int, double> leftCarpet_; // For a shadow that moves: when it last left.
    bool walking_ = false;
};

} // namespace tv::tiptoad
