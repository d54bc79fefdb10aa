#pragma once

#include "tests/chapters/hedgewink/Player.hpp"

namespace tv::hedgewink {

// The game, with Hedgewink opened from the grid and on its title.
class Visit : public Driver {
public:
    static constexpr int gridPosition = 8;

    explicit Visit(DriverOptions options = {});

    // From the title to the instructions.
    void startLevel();
    // What the chapter has flushed under a key, as JSON.
    std::string stored(std::string_view key);

    Player player{*this};
};

} // namespace tv::hedgewink
