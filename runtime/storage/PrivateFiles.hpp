#pragma once

#include <optional>
#include <string>
#include <string_view>

// The app's private storage: <data folder>/files. Any name is one file in that folder, whatever
// slashes or dots it holds.
namespace tv::privateFiles {

std::string pathOf(std::string_view name);
bool exists(std::string_view name);
// Nothing, if the file is missing, unreadable or larger than `maxBytes`.
std::optional<std::string> read(std::string_view name, std::size_t maxBytes = 64 << 20);
// Atomic and synced. On failure the old file stays, and a line goes to stderr.
bool write(std::string_view name, std::string_view bytes);
bool remove(std::string_view name);
// False, with a line on stderr, where a link is in the way.
bool isWritable(std::string_view name);
// To the user's trash; on a virtual clock, to <data folder>/Trash.
bool moveToTrash(std::string_view name);

} // namespace tv::privateFiles
