/*
 * Looks up embedded files by name in a sorted map, handing out views of bytes it does not own.
 */
#include "runtime/core/Resources.hpp"

namespace tv {

void Resources::add(std::span<const EmbeddedFile> files) {
    for (const EmbeddedFile& file : files) {
        add(file.name, std::string_view(file.begin, file.end));
    }
}

std::optional<std::string_view> Resources::find(std::string_view name) const {
    const auto found = files_.find(name);
    return found == files_.end() ? std::nullopt : std::optional(found->second);
}

// The names come in the map's sorted order, and an empty prefix matches them all.
std::vector<std::string> Resources::namesUnder(std::string_view prefix) const {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : files_) {
        if (name.starts_with(prefix)) {
            names.push_back(name);
        }
    }
    return names;
}

} // namespace tv
