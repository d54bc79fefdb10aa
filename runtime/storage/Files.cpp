/*
 * Reads small files whole, replaces files so that a crash cannot leave half of one, and works out
 * names and places for them. A write goes to a draft beside the target, is synced, and only then
 * is renamed over it; the folder is synced last, so that the new name lasts too. Errors come back
 * as values, and the first one met is the one reported.
 */
#include "runtime/storage/Files.hpp"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace tv {
namespace {

namespace fs = std::filesystem;

std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::error_code writeAndSync(const std::string& path, std::string_view bytes) {
    // A draft left behind is emptied and used again, but a symbolic link in its place makes the
    // open fail.
    const int file =
        open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (file < 0) {
        return lastError();
    }
    std::error_code error;
    while (!bytes.empty() && !error) {
        // A write may take only part of the bytes, so the loop goes on with the rest. An
        // interrupted call is simply tried again.
        if (const ssize_t count = write(file, bytes.data(), bytes.size()); count >= 0) {
            bytes.remove_prefix(count);
        } else if (errno != EINTR) {
            error = lastError();
        }
    }
    if (!error && fsync(file) != 0) {
        error = lastError();
    }
    // The file is closed after a failure too, without hiding the earlier error.
    if (close(file) != 0 && !error) {
        error = lastError();
    }
    return error;
}

// Some file systems cannot sync a folder, and the file is in place either way.
void syncFolder(const fs::path& folder) {
    if (const int file = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); file >= 0) {
        fsync(file);
        close(file);
    }
}

// Private, as the files in them are.
std::error_code makeFolders(const fs::path& folder) {
    std::error_code error;
    // Works upwards to the first folder that exists, then makes the missing ones on the way back.
    // With only /a there, /a/b/c makes b and then c. EEXIST is no error, as another process may
    // have made the folder in between.
    if (!fs::exists(folder, error) && !error) {
        error = makeFolders(folder.parent_path());
        if (!error && mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
            error = lastError();
        } else if (!error) {
            syncFolder(folder.parent_path());
        }
    }
    return error;
}

} // namespace

std::optional<std::string> readFile(const std::string& path, std::size_t maxBytes) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error || size > maxBytes) {
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    // A file that has shrunk since it was measured fails here; an empty one gives an empty string,
    // not nothing.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        return std::nullopt;
    }
    return bytes;
}

std::error_code writeFileAtomically(const std::string& path, std::string_view bytes) {
    std::error_code error;
    // A bare file name has no parent until it is made absolute.
    const fs::path folder = fs::absolute(path, error).parent_path();
    if (error || (error = makeFolders(folder))) {
        return error;
    }
    // No escaped name ends like this. What a killed process leaves is used again by the next.
    const std::string draft = path + "~";
    error = writeAndSync(draft, bytes);
    if (!error) {
        fs::rename(draft, path, error);
    }
    if (error) {
        // A failure up to here leaves the old file as it was, so only the draft has to go.
        unlink(draft.c_str());
    } else {
        syncFolder(folder);
    }
    return error;
}

std::optional<std::string> linkBelow(const std::string& root, const std::string& path) {
    // The root itself is not tested. For root /d and path /d/stores/x, the loop looks at /d/stores
    // and then at /d/stores/x.
    const fs::path relative = fs::path(path).lexically_relative(root);
    fs::path onTheWay = root;
    for (const fs::path& part : relative) {
        onTheWay /= part;
        std::error_code error;
        const fs::file_type type = fs::symlink_status(onTheWay, error).type();
        if (type == fs::file_type::symlink) {
            return onTheWay.string();
        }
        if (type == fs::file_type::not_found || error) {
            break;
        }
    }
    return std::nullopt;
}

std::string escapeFileName(std::string_view name) {
    std::string escaped;
    for (const unsigned char c : name) {
        const bool isLetter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        // A dot may not come first, so ".." becomes "%2E." and cannot mean the parent folder.
        const bool isMark = c == '_' || c == '-' || (c == '.' && !escaped.empty());
        if (isLetter || isMark || (c >= '0' && c <= '9')) {
            escaped += static_cast<char>(c);
        } else {
            constexpr std::string_view digits = "0123456789ABCDEF";
            // "a/b" becomes "a%2Fb". The percent sign is escaped as well, as "%25", so no plain
            // text can pass for an escaped one.
            escaped += {'%', digits[c >> 4], digits[c & 15]};
        }
    }
    return escaped.empty() ? "%" : escaped;
}

std::string userDataHome() {
    // A relative path in the variable is passed over, like an unset one.
    if (const char* folder = std::getenv("XDG_DATA_HOME"); folder != nullptr && *folder == '/') {
        return folder;
    }
    const char* home = std::getenv("HOME");
    return std::string(home != nullptr ? home : ".") + "/.local/share";
}

} // namespace tv
