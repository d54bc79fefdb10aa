#pragma once

#include "tests/support/ChapterVisit.hpp"

namespace tv::arrowbee {

using Lines = std::vector<std::string>;

// The real game, standing on Arrowbee's title.
class Visit : public test::ChapterVisit {
public:
    static constexpr int gridPosition = 7;

    // The first `openLevels` levels are unlocked; 1 is a first run.
    explicit Visit(int openLevels = 1, DriverOptions options = {});

    // From the title or an end screen, past the tutorial, into the opening pan.
    void startLevel(int level);
    void awaitArcher() { until("inventory"); }
    // Drags from the archer and lets go.
    void shoot(Point to);
    // Drops arrows at the archer's feet until the level is lost, and counts them.
    int wasteArrows();
};

} // namespace tv::arrowbee
