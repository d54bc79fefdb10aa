#pragma once

#include "Player.hpp"
#include "tests/support/ChapterVisit.hpp"

#include <gtest/gtest.h>

namespace tv::test {

// Every level open.
Value unlockedStore();
// A store whose first `open` levels are unlocked and whose first `done` are completed.
Value storeWith(int open, int done);

// The chapter in the real hub, on its title screen.
class Flaskflirt {
public:
    // A null store is a first run.
    explicit Flaskflirt(const Value& store = unlockedStore(), const std::string& language = "en",
                        std::uint64_t seed = 1);

    // Taps once the screen has settled.
    void tap(const std::string& name);
    // From the title to the start of a level, counted from 1.
    void startLevel(int level);
    Value stored() const { return driver.stored(); }
    // What the chapter has told the hub since the last call.
    Lines reports() { return driver.takeRequests(); }

    ChapterVisit driver;
    Player player;
};

} // namespace tv::test
