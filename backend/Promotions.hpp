#pragma once

#include <optional>
#include <string>
#include <string_view>

// What the back end promotes: some of the game's own chapters.
namespace tv::backend {

// The reply to "/games/init".
std::string configurationJson(const std::string& origin);
// The advert that a placement of that format shows on its turn, counted from 0.
std::string advertJson(const std::string& origin, std::string_view format, unsigned turn);

// The web page at a path such as "/", "/rate" or "/games/dozelip".
std::optional<std::string> pageAt(std::string_view path);

} // namespace tv::backend
