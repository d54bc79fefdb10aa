/*
 * Appends each batch under the mutex, so that the size check, the renaming and the write are one
 * step to other threads.
 */
#include "backend/Journal.hpp"

#include "runtime/storage/Files.hpp"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace tv::backend {

// What players write may hold their address, so the folder and the files are theirs alone, and
// a link there is not followed.
bool Journal::append(std::string_view lines) {
    namespace fs = std::filesystem;
    const std::lock_guard lock(mutex_);
    const fs::path folder = fs::path(path_).parent_path();
    // A batch above the limit would not fit even in a new file.
    if (linkBelow(folder.parent_path(), path_) || lines.size() > maxBytes_) {
        return false;
    }
    std::error_code error;
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        return false;
    }
    // The mode given to mkdir does not affect a folder that already exists.
    chmod(folder.c_str(), 0700);
    const std::uintmax_t size = fs::file_size(path_, error);
    // An error here usually means that there is no file yet, so nothing needs moving.
    if (!error && size + lines.size() > maxBytes_) {
        fs::rename(path_, path_ + ".old", error);
        if (error) {
            return false;
        }
    }
    const int file =
        open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (file < 0) {
        return false;
    }
    bool written = fchmod(file, 0600) == 0;
    while (written && !lines.empty()) {
        const ssize_t count = write(file, lines.data(), lines.size());
        // A write may take only part of the lines, and an interrupted one is tried again.
        written = count > 0 || (count < 0 && errno == EINTR);
        lines.remove_prefix(std::max<ssize_t>(count, 0));
    }
    // Closes first, so that the descriptor is released after a failed write too.
    return close(file) == 0 && written;
}

} // namespace tv::backend
