#pragma once

#include <string>
#include <vector>

namespace tv {

// A built-in chapter whose module is in the build folder.
struct BuiltChapter {
    std::string name;
    int position; // On the grid.

    // A file of the chapter's tests folder.
    std::string testFile(const std::string& file) const;
    // Puts the chapter's stores with every level open into a data folder.
    void unlockIn(const std::string& dataFolder) const;
};

std::vector<BuiltChapter> builtChapters();

} // namespace tv
