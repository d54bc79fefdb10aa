#pragma once

#include "Player.hpp"
#include "tests/support/ChapterVisit.hpp"

#include <gtest/gtest.h>

namespace tv::test {

// Every level open, with some stars.
Value unlockedStore();
// A store of four levels: the first `open` unlocked, each with those stars.
Value storeWith(int open, std::initializer_list<int> stars, bool lose = false);

// The chapter in the real hub, on its title screen. A data folder may be kept between visits.
class Hideahoo {
public:
    // A null store is a first run.
    explicit Hideahoo(const Value& store = unlockedStore(), const std::string& language = "en",
                      std::uint64_t seed = 1, const std::string& dataFolder = {});

    // Taps once the screen has settled.
    void tap(const std::string& name);
    // From the title to the start of a level's intro.
    void startLevel(int level);
    // What is on the disk now.
    Value stored() const { return driver.stored(); }
    // What the chapter has told the hub since the last call.
    Lines reports() { return driver.takeRequests(); }
    std::string folder() { return driver.engine().dataFolder(); }

    ChapterVisit driver;
    Player player;
};

} // namespace tv::test
