#pragma once

#include <string>

namespace tv {

// An achievement as the local game service knows it.
struct Achievement {
    std::string id;
    std::string title;
    // The picture on its medal.
    std::string emblem;
    bool earned = false;
};

} // namespace tv
