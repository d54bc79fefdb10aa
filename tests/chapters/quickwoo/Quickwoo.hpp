#pragma once

#include "Player.hpp"
#include "contract/ChapterText.hpp"
#include "tests/support/ChapterVisit.hpp"

#include <gtest/gtest.h>

namespace tv::test {

// A store with a profile and every date open.
Value unlockedStore();

// The chapter in the real hub, on its title screen.
class Quickwoo {
public:
    // A null store is a first run.
    explicit Quickwoo(const Value& store = unlockedStore(), const std::string& language = "en",
                      std::uint64_t seed = 1);

    // Taps once the screen has settled.
    void tap(const std::string& name);
    // From the selection screen to the first line of a date, with the events so far forgotten.
    void startDate(int level);
    // What is on the disk now.
    Value stored() const { return driver.stored(); }
    std::string cell(int number) const { return texts_.cell(number); }
    // The events since the last call, without sounds and traces.
    Lines reports();

private:
    ChapterText texts_;

public:
    ChapterVisit driver;
    Player player;
};

} // namespace tv::test
