#pragma once

#include "tests/chapters/taxiroo/Player.hpp"
#include "tests/support/ChapterVisit.hpp"

namespace tv::taxiroo {

using Lines = std::vector<std::string>;

// The game, with Taxiroo opened from the grid and on its title.
class Visit : public test::ChapterVisit {
public:
    static constexpr int gridPosition = 11;

    // With more than one level open, it finds a store of an earlier visit.
    explicit Visit(int openLevels = 1, DriverOptions options = {});

    // From the title or a result screen, through the level select, to the ride.
    void startLevel(int level);

    Player player{*this};
};

} // namespace tv::taxiroo
