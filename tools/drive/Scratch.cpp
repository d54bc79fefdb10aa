#include "tools/drive/Scratch.hpp"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <system_error>
#include <unistd.h>

namespace tv {
namespace {

namespace fs = std::filesystem;

constexpr const char* lockName = "/.in-use";

// A run holds its folder's lock for as long as it lives; the system lets go of it at any end.
void removeAbandoned(const fs::path& temporary) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(temporary, error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(Scratch::prefix) || !entry.is_directory(error) ||
            entry.is_symlink(error)) {
            continue;
        }
        const std::string lock = entry.path().string() + lockName;
        const int file = open(lock.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (file >= 0 && flock(file, LOCK_EX | LOCK_NB) == 0) {
            fs::remove_all(entry.path(), error);
        }
        if (file >= 0) {
            close(file);
        }
    }
}

} // namespace

Scratch::Scratch() {
    const fs::path temporary = fs::temp_directory_path();
    removeAbandoned(temporary);
    // Under a name that no other run looks at until it is locked.
    std::string draft = temporary / ("." + std::string(prefix) + "XXXXXX");
    if (mkdtemp(draft.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), draft);
    }
    lock_ = open((draft + lockName).c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (lock_ < 0 || flock(lock_, LOCK_EX) != 0) {
        throw std::system_error(errno, std::generic_category(), draft + lockName);
    }
    path_ = temporary / fs::path(draft).filename().string().substr(1);
    if (rename(draft.c_str(), path_.c_str()) != 0) {
        throw std::system_error(errno, std::generic_category(), path_);
    }
}

Scratch::~Scratch() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
    close(lock_);
}

} // namespace tv
