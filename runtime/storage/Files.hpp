#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace tv {

// Nothing, unless it is a readable plain file of at most `maxBytes`.
std::optional<std::string> readFile(const std::string& path, std::size_t maxBytes = 64 << 20);

// Makes the folders on the way. Whenever the process or the power ends, the file is whole: either
// the old one or the new. Gives the error, if there is one.
std::error_code writeFileAtomically(const std::string& path, std::string_view bytes);

// The first symbolic link on the way from `root` down to `path`, which lies below it. Nothing if
// there is none: links above the root are the user's to make, those below it are not followed.
std::optional<std::string> linkBelow(const std::string& root, const std::string& path);

// One harmless file name for any text; different texts give different names.
std::string escapeFileName(std::string_view name);

// $XDG_DATA_HOME, or else ~/.local/share.
std::string userDataHome();

} // namespace tv
