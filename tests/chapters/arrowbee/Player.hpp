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
    void takeShot();
    MovieClip& coupleClip(int couple);
    bool hasArrows(int box);
    // The most forgiving point to release at for this couple, if the kind can reach it at all.
    std::optional<Point> bestDrag(int couple, bool isGhost);
    bool reaches(Point archer, Point drag, const Rect& target, bool isGhost);
    bool isBlocked(Point point);

    Visit& visit_;
    std::mt19937 chance_;
    std::vector<std::pair<DisplayObject*, Rect>> obstacles_;
    std::map<std::pair<int, int>, bool> blockedCells_;
};

} // namespace tv::arrowbee
