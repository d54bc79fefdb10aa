#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tv {

// An XML text as UTF-8. Nothing, if its bytes do not fit the encoding that it declares, or if that
// is neither UTF-8 nor windows-1252.
std::optional<std::string> xmlToUtf8(std::string_view bytes);

} // namespace tv
