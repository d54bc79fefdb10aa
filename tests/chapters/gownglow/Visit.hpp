#pragma once

#include "tests/chapters/gownglow/Player.hpp"

namespace tv::gownglow {

using Lines = std::vector<std::string>;

// The game, with Gownglow opened from the grid and on its title.
class Visit : public Driver {
public:
    static constexpr int gridPosition = 10;

    // With `unlocked`, it finds the store of an earlier visit with every level open.
    explicit Visit(bool unlocked = false, DriverOptions options = {});

    // From the title, through the tutorial and the level select, to the story of that level.
    void startLevel(int level);

    // What the chapter has flushed under a key, as JSON.
    std::string stored(std::string_view key);
    // The analytics and stage events so far, which it then forgets.
    Lines takeRequests();

    Player player{*this};

private:
    std::string storePath();
};

} // namespace tv::gownglow
