#pragma once

#include "tests/support/ChapterVisit.hpp"

#include <functional>
#include <string>
#include <vector>

namespace tv::splitsy {

using Lines = std::vector<std::string>;

// The game, with Splitsy opened from the grid and on its title.
class Visit : public test::ChapterVisit {
public:
    static constexpr int gridPosition = 9;

    // With more than one level open, it finds a store of an earlier visit.
    explicit Visit(int openLevels = 1, DriverOptions options = {});

    // From the title or an end frame.
    void startLevel(int level);
    // Leaves the old man alone until his meter ends the level.
    void loseByLust();
};

// A park with every level open, and its people by couple.
struct Park {
    Visit visit{3};
    MovieClip* level = nullptr;

    explicit Park(int park);
    MovieClip& man(int couple) const;
    MovieClip& girl(int couple) const;
    static std::string heart(int couple);
    // Ticks on until `done`, and fails past 2000 ticks.
    void stepUntil(const std::function<bool()>& done);
};

} // namespace tv::splitsy
