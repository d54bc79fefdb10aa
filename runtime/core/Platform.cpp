#include "runtime/core/Platform.hpp"

#include <algorithm>

namespace tv {

void DeviceInfo::setLanguage(std::string tag) {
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
