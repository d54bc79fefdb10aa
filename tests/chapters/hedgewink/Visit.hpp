#pragma once

#include "tests/chapters/hedgewink/Player.hpp"
#include "tests/support/ChapterVisit.hpp"

namespace tv::hedgewink {

// The game, with Hedgewink opened from the grid and on its title.
class Visit : public test::ChapterVisit {
public:
    static constexpr int gridPosition = 8;

    explicit Visit(DriverOptions options = {});

    // From the title to the instructions.
    void startLevel();

    Player player{*this};
};

} // namespace tv::hedgewink
