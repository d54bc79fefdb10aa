#pragma once

#include "tests/chapters/gownglow/Player.hpp"
#include "tests/support/ChapterVisit.hpp"

#include <array>

namespace tv::gownglow {

using Lines = std::vector<std::string>;

// The game, with Gownglow opened from the grid and on its title.
class Visit : public test::ChapterVisit {
public:
    static constexpr int gridPosition = 10;

    // With `unlocked`, it finds the store of an earlier visit with every level open.
    explicit Visit(bool unlocked = false, DriverOptions options = {});
    // With every level open and the prizes of `stars[k]` stars won on board k + 1.
    explicit Visit(const std::array<int, 6>& stars, DriverOptions options = {});

    // From the level select, through the story and the introduction, to the dress-up.
    void openFinale();

    // From the title, through the tutorial and the level select, to the story of that level.
    void startLevel(int level);

    Player player{*this};
};

} // namespace tv::gownglow
