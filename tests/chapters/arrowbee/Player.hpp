#pragma once

#include "tests/chapters/arrowbee/Visit.hpp"

#include <map>
#include <random>

namespace tv::arrowbee {

// Plays by dragging. It has seen where the couples and the obstacles are and has a feel for the
// flight, but it is 300 ms late for everything and its hand is several pixels off.
class Player {
public:
    Player(Visit& visit, unsigned seed) : visit_(visit), chance_(seed) {}

    // From the opening pan to the end screen. True for a win.
    bool playLevel();

private:
    // An arrow as the player imagines it, on the stage.
    struct Guess {
        Point at;
        Point velocity;

        void step();
    };

    void lookAround();
    void takeShot();
    void shoot(int box, Point to);
    bool hasArrows(int box);

    // The most forgiving point to release at, if the kind can reach the target at all.
    std::optional<Point> bestDrag(bool isGhost);
    // The most forgiving frame of the flight to split a double arrow on.
    int bestSplit(Point to);
    Guess launch(Point to) const;
    bool reaches(Guess arrow, bool isGhost);
    bool isBlocked(Point point);

    Visit& visit_;
    std::mt19937 chance_;
    Point archer_;
    Rect target_;
    std::vector<std::pair<DisplayObject*, Rect>> obstacles_;
    std::map<std::pair<int, int>, bool> blockedCells_;
};

} // namespace tv::arrowbee
