#pragma once

#include "tests/chapters/tiptoad/Player.hpp"

#include "runtime/storage/Value.hpp"

namespace tv::tiptoad {

using Lines = std::vector<std::string>;

// The game, with Tiptoad opened from the grid and on its title.
class Visit : public Driver {
public:
    static constexpr int gridPosition = 14;
    static constexpr int record = 13;

    // With more than one level open, it finds a store of an earlier visit.
    explicit Visit(int openLevels = 1, DriverOptions options = {});

    // Taps once the screen has settled.
    void tapSettled(const std::string& name);
    // From the title, or from an end screen, into the run of a level counted from 0; through
    // the rules before the first.
    void startLevel(int level);

    // What the chapter has flushed, as JSON.
    Value stored();
    // The analytics, stage and achievement events so far, which it then forgets.
    Lines takeRequests();
    std::string cell(int number) const;

    Player player{*this};

private:
    std::string storePath();
};

} // namespace tv::tiptoad
