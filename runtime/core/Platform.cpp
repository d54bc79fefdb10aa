/*
 * Reads a screen size from text and turns a locale's name into a language and its tag.
 */
#include "runtime/core/Platform.hpp"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace tv {

ScreenSize ScreenSize::parse(const std::string& text) {
    ScreenSize size;
    char extra = 0;
    // A result of 2 means both numbers and nothing after them; trailing text would fill extra and
    // make 3.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.width, &size.height, &extra) != 2 ||
        std::min(size.width, size.height) < smallest ||
        std::max(size.width, size.height) > largest) {
        throw std::runtime_error("a size is WxH, each from " + std::to_string(smallest) + " to " +
                                 std::to_string(largest) + ", not '" + text + "'");
    }
    return size;
}

void DeviceInfo::setLanguage(std::string tag) {
    // id_ID.UTF-8 becomes id_ID, then id-ID, then in-ID, and language ends as in.
    tag = tag.substr(0, tag.find_first_of(".@"));
    std::ranges::replace(tag, '_', '-');
    if (tag.empty() || tag == "C" || tag == "POSIX") {
        tag = "en";
    } else if (tag == "id" || tag.starts_with("id-")) {
        tag = "in-ID";
    }
    language = tag.substr(0, tag.find('-'));
    preferredLanguages = {tag};
}

} // namespace tv
