#pragma once

#include <string>

namespace tv {

// Keeps a second copy of the app off a data folder, until this goes or the process ends.
class DataFolderLock {
public:
    // Makes the folder if need be.
    explicit DataFolderLock(const std::string& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // False too for a folder that cannot be locked at all: the game is still worth playing.
    bool isHeldByAnother() const { return heldByAnother_; }

private:
    int descriptor_ = -1;
    bool heldByAnother_ = false;
};

} // namespace tv
