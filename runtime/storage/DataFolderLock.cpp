#include "runtime/storage/DataFolderLock.hpp"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

namespace tv {

// The folder itself is locked: that needs no right to write, and leaves nothing behind.
DataFolderLock::DataFolderLock(const std::string& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    heldByAnother_ =
        descriptor_ >= 0 && flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

DataFolderLock::~DataFolderLock() {
    if (descriptor_ >= 0) {
        close(descriptor_);
    }
}

} // namespace tv
