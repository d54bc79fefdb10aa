#pragma once

#include "tests/chapters/envybird/Player.hpp"
#include "tests/support/ChapterVisit.hpp"

namespace tv::envybird {

using Lines = std::vector<std::string>;

// The game, with Envybird opened from the grid and on its title.
class Visit : public test::ChapterVisit {
public:
    static constexpr int gridPosition = 5;

    // With more than one level open, it finds a store of an earlier visit.
    explicit Visit(int openLevels = 1, DriverOptions options = {});

    // From the title, the level select or an end screen.
    void startLevel(int level);

    Player player{*this};
};

} // namespace tv::envybird
