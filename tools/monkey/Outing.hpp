#pragma once

#include "tools/drive/BuiltChapters.hpp"
#include "tools/monkey/Monkey.hpp"

namespace tv::monkey {

// One monkey on one data folder, over many launches of the game: in each language in turn, in
// windows of many shapes, online and offline. The seed decides everything.
struct Outing {
    // Without one it roams the hub.
    std::optional<BuiltChapter> chapter;
    std::uint64_t seed = 1;
    double minutes = 5;
    // Where to put a picture of a failure, if anywhere.
    std::string pictureFile;
    // Hears the run as a script for the driver, with the launches and the events as comments.
    std::function<void(const std::string& line)> onLine;

    // Throws std::runtime_error at the first thing that is wrong.
    Reach run() const;
};

} // namespace tv::monkey
