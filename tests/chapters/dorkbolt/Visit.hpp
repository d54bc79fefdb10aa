#pragma once

#include "tests/chapters/dorkbolt/Player.hpp"

#include "runtime/storage/Value.hpp"

namespace tv::dorkbolt {

using Lines = std::vector<std::string>;

// The game, with Dorkbolt opened from the grid and on its title.
class Visit : public Driver {
public:
    static constexpr int gridPosition = 6;

    // With more than one level open, it finds a store of an earlier visit.
    explicit Visit(int openLevels = 1, DriverOptions options = {});

    // From the title or an end screen.
    void startLevel(int level);
    // Runs into creeps until the level is lost.
    void loseLevel();

    // What the chapter has flushed under a key, as JSON.
    std::string stored(std::string_view key);
    // The analytics and stage events so far, which it then forgets.
    Lines takeRequests();

    Player player{*this};

private:
    std::string storePath();
};

} // namespace tv::dorkbolt
