#pragma once

#include "tests/chapters/taxiroo/Player.hpp"

namespace tv::taxiroo {

using Lines = std::vector<std::string>;

// The game, with Taxiroo opened from the grid and on its title.
class Visit : public Driver {
public:
    static constexpr int gridPosition = 11;

    // With more than one level open, it finds a store of an earlier visit.
    explicit Visit(int openLevels = 1, DriverOptions options = {});

    // From the title or a result screen, through the level select, to the ride.
    void startLevel(int level);

    // What the chapter has flushed under a key, as JSON.
    std::string stored(std::string_view key);
    // The analytics and stage events so far, which it then forgets.
    Lines takeRequests();

    Player player{*this};

private:
    std::string storePath();
};

} // namespace tv::taxiroo
