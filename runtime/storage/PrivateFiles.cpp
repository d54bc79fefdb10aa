/*
 * Turns a name into one path below the data folder and reads, writes, removes or trashes the file
 * there. Each function gets its path from pathOf(), so each throws std::logic_error when there is
 * no data folder. isLinked() looks for a symbolic link on the way before a file is touched, and a
 * link makes the call give false or nothing. moveToTrash() gets that check through exists().
 */
#include "runtime/storage/PrivateFiles.hpp"

#include "runtime/core/Context.hpp"
#include "runtime/storage/Files.hpp"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <stdexcept>

namespace tv::privateFiles {
namespace {

namespace fs = std::filesystem;

// What lets a file manager put the file back.
std::string trashNote(const fs::path& original) {
    std::string address;
    // relative_path() drops the root, so a slash goes before each part and stays out of the
    // escaping: /home/a/b.txt is built from home, a and b.txt.
    for (const fs::path& part : original.lexically_normal().relative_path()) {
        address += "/" + escapeFileName(part.string());
    }
    const std::time_t time = std::time(nullptr);
    std::tm local{};
    char date[32];
    std::strftime(date, sizeof date, "%FT%T", localtime_r(&time, &local));
    return "[Trash Info]\nPath=" + address + "\nDeletionDate=" + date + "\n";
}

// The trash may be on another file system.
bool move(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    // A rename cannot cross file systems, so the file is copied, and the original is removed only
    // after the copy has succeeded.
    if (error == std::errc::cross_device_link) {
        return fs::copy_file(from, to, error) && fs::remove(from, error);
    }
    return !error;
}

// The folder or the file would lead elsewhere.
bool isLinked(std::string_view name) {
    const std::optional<std::string> link = linkBelow(context().dataFolder(), pathOf(name));
    if (link) {
        logWarning("will not use " + pathOf(name) + ": " + *link + " is a symbolic link");
    }
    return link.has_value();
}

} // namespace

std::string pathOf(std::string_view name) {
    if (context().dataFolder().empty()) {
        throw std::logic_error("an app without a data folder has no private files");
    }
    return context().dataFolder() + "/files/" + escapeFileName(name);
}

bool exists(std::string_view name) {
    std::error_code ignored;
    // symlink_status() does not follow a link, so a name that is itself a link is no regular file
    // here. isLinked() comes second, so a missing file brings no warning.
    return fs::is_regular_file(fs::symlink_status(pathOf(name), ignored)) && !isLinked(name);
}

std::optional<std::string> read(std::string_view name, std::size_t maxBytes) {
    return isLinked(name) ? std::nullopt : readFile(pathOf(name), maxBytes);
}

bool write(std::string_view name, std::string_view bytes) {
    if (isLinked(name)) {
        return false;
    }
    const std::error_code error = writeFileAtomically(pathOf(name), bytes);
    if (error) {
        logWarning("cannot write " + pathOf(name) + ": " + error.message());
    }
    return !error;
}

bool isWritable(std::string_view name) {
    return !isLinked(name);
}

bool remove(std::string_view name) {
    if (isLinked(name)) {
        return false;
    }
    std::error_code ignored;
    return fs::remove(pathOf(name), ignored);
}

bool moveToTrash(std::string_view name) {
    if (!exists(name)) {
        return false;
    }
    std::error_code ignored;
    const fs::path original = fs::absolute(pathOf(name), ignored);
    const fs::path home =
        context().platform().isRealTime() ? userDataHome() : context().dataFolder();
    const fs::path trash = home / "Trash";
    // True only if the folder was made just now: a trash that was already there keeps its
    // permissions.
    if (fs::create_directories(trash, ignored)) {
        fs::permissions(trash, fs::perms::owner_all, ignored);
    }
    fs::create_directory(trash / "files", ignored);
    fs::create_directory(trash / "info", ignored);

    // A name in the trash belongs to whoever first makes its note.
    for (std::string suffix; true; suffix += "_") {
        const std::string entry = original.filename().string() + suffix;
        const fs::path notePath = trash / "info" / (entry + ".trashinfo");
        // The x makes fopen() fail with EEXIST if the note exists, so testing and claiming a name
        // are one step. After a.txt come a.txt_ and a.txt__.
        std::FILE* note = std::fopen(notePath.c_str(), "wxe");
        if (note != nullptr) {
            const bool noted = std::fputs(trashNote(original).c_str(), note) >= 0;
            // Buffered text may fail to reach the file as late as fclose(), so the note is closed
            // before the move, even if fputs() failed.
            if (std::fclose(note) == 0 && noted && move(original, trash / "files" / entry)) {
                return true;
            }
            fs::remove(notePath, ignored);
            return false;
        }
        // Another error, such as a missing info folder, could come back for every suffix and keep
        // the loop going.
        if (errno != EEXIST) {
            return false;
        }
    }
}

} // namespace tv::privateFiles
