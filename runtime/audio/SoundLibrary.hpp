#pragma once

#include "runtime/core/Scope.hpp"

namespace tv {

struct SoundData {
    std::string name;
    std::string_view bytes;
    double lengthMs = 0;
    bool isLoop = false;
};

// What is known of one scope's sounds. Their samples are never kept.
class SoundLibrary : public Object {
public:
    using Object::Object;

    // A file that is there but cannot be decoded is a fault.
    const SoundData* find(std::string_view name);

private:
    std::map<std::string, SoundData, std::less<>> sounds_;
};

} // namespace tv
