#pragma once

#include "tests/chapters/globesmack/Player.hpp"
#include "tests/support/ChapterVisit.hpp"

namespace tv::globesmack {

using Lines = std::vector<std::string>;

// The game, with Globesmack opened from the grid and on its title. Its requests are the
// analytics, stage and achievement lines as they were printed.
class Visit : public test::ChapterVisit {
public:
    static constexpr int gridPosition = 1;

    // A null store is a first run.
    explicit Visit(const Value& store = Value(), DriverOptions options = {});

    // From the title, the level select or an end screen, through the rules of level 1.
    void startLevel(int level);
    // Taps once the screen has settled.
    void settleAndTap(const std::string& name);

    Player player{*this};
};

// The store of tests/chapters/globesmack/unlocked.
Value unlockedStore();

} // namespace tv::globesmack
