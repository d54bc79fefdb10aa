#pragma once

#include "tests/chapters/snoopetta/Player.hpp"
#include "tests/support/ChapterVisit.hpp"

namespace tv::snoopetta {

using Lines = std::vector<std::string>;

// The game, with Snoopetta opened from the grid and on its title.
class Visit : public test::ChapterVisit {
public:
    static constexpr int gridPosition = 0;

    // With more than one level open, it finds a store of an earlier visit.
    explicit Visit(int openLevels = 1, DriverOptions options = {});

    // From the title or an end panel, to the dress-up of that level.
    void startLevel(int level);

    Player player{*this};
};

} // namespace tv::snoopetta
