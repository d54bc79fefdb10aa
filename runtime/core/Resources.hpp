#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tv {

// A file that the build has put into a program or a module.
struct EmbeddedFile {
    const char* name;
    const char* begin;
    const char* end;
};

// The files of one scope, by names such as "art/house.svg", "clips/hud.xml" or "sounds/kiss.ogg".
class Resources {
public:
    // The bytes are not copied, and must last as long as the scope.
    void add(std::string name, std::string_view bytes) { files_[std::move(name)] = bytes; }
    void add(std::span<const EmbeddedFile> files);

    std::optional<std::string_view> find(std::string_view name) const;
    std::vector<std::string> namesUnder(std::string_view prefix) const;

private:
    std::map<std::string, std::string_view, std::less<>> files_;
};

} // namespace tv
