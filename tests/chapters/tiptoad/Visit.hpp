#pragma once

#include "tests/chapters/tiptoad/Player.hpp"
#include "tests/support/ChapterVisit.hpp"

namespace tv::tiptoad {

using Lines = std::vector<std::string>;

// The game, with Tiptoad opened from the grid and on its title. Its requests are the analytics,
// stage and achievement lines as they were printed.
class Visit : public test::ChapterVisit {
public:
    static constexpr int gridPosition = 14;
    static constexpr int record = 13;

    // With more than one level open, it finds a store of an earlier visit.
    explicit Visit(int openLevels = 1, DriverOptions options = {});

    // Taps once the screen has settled.
    void tapSettled(const std::string& name);
    // From the title, or from an end screen, into the run of a level counted from 0; through
    // the rules before the first.
    void startLevel(int level);

    std::string cell(int number) const;

    Player player{*this};
};

} // namespace tv::tiptoad
