#pragma once

#include "tests/chapters/suppersway/Player.hpp"

namespace tv::suppersway {

using Lines = std::vector<std::string>;

// The game, with Suppersway opened from the grid and on its intro.
class Visit : public Driver {
public:
    static constexpr int gridPosition = 4;

    // With more than one suitor open, it finds the stores of an earlier visit, tutorial done.
    explicit Visit(int openLevels = 1, DriverOptions options = {});

    // From the intro, an end screen or the level select, to the profile of that suitor.
    void openProfile(int level);

    // What the chapter has flushed under a key, as JSON.
    std::string stored(std::string_view key);
    std::string storedSkip();
    // The analytics and stage events so far, which it then forgets.
    Lines takeRequests();

    Player player{*this};

private:
    std::string storePath(std::string_view store);
};

} // namespace tv::suppersway
