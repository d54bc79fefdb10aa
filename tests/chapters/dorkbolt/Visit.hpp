#pragma once

#include "tests/chapters/dorkbolt/Player.hpp"
#include "tests/support/ChapterVisit.hpp"

namespace tv::dorkbolt {

using Lines = std::vector<std::string>;

// The game, with Dorkbolt opened from the grid and on its title.
class Visit : public test::ChapterVisit {
public:
    static constexpr int gridPosition = 6;

    // With more than one level open, it finds a store of an earlier visit.
    explicit Visit(int openLevels = 1, DriverOptions options = {});

    // From the title or an end screen.
    void startLevel(int level);
    // Runs into creeps until the level is lost.
    void loseLevel();

    Player player{*this};
};

} // namespace tv::dorkbolt
