#pragma once

#include "tests/chapters/globesmack/Player.hpp"

#include "runtime/storage/Value.hpp"

namespace tv::globesmack {

using Lines = std::vector<std::string>;

// The game, with Globesmack opened from the grid and on its title.
class Visit : public Driver {
public:
    static constexpr int gridPosition = 1;

    // A null store is a first run.
    explicit Visit(const Value& store = Value(), DriverOptions options = {});

    // From the title, the level select or an end screen, through the rules of level 1.
    void startLevel(int level);
    // Taps once the screen has settled.
    void settleAndTap(const std::string& name);

    // What the chapter has flushed, as JSON under a key.
    std::string stored(std::string_view key);
    // The analytics, stage and achievement lines so far, which it then forgets.
    Lines takeRequests();

    Player player{*this};

private:
    std::string storePath();
};

// The store of tests/chapters/globesmack/unlocked.
Value unlockedStore();

} // namespace tv::globesmack
