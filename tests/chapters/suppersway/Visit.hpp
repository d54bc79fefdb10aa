#pragma once

#include "tests/chapters/suppersway/Player.hpp"
#include "tests/support/ChapterVisit.hpp"

namespace tv::suppersway {

using Lines = std::vector<std::string>;

// The game, with Suppersway opened from the grid and on its intro. Besides the store of its
// suitors, the chapter keeps one that says whether the tutorial is done.
class Visit : public test::ChapterVisit {
public:
    static constexpr int gridPosition = 4;

    // With more than one suitor open, it finds the stores of an earlier visit, tutorial done.
    explicit Visit(int openLevels = 1, DriverOptions options = {});

    // From the intro, an end screen or the level select, to the profile of that suitor.
    void openProfile(int level);

    // Whether the tutorial is done, as JSON.
    std::string storedSkip();

    Player player{*this};

private:
    std::string skipPath();
};

} // namespace tv::suppersway
