#pragma once

#include "runtime/core/Platform.hpp"

namespace tv {

// A machine without a screen, on a virtual clock. It only notes what it is asked to do.
class HeadlessPlatform : public Platform {
public:
    HeadlessPlatform(const std::string& languageTag, int screenWidth, int screenHeight);

    void keepAwake(bool awake) override { isKeptAwake = awake; }

    bool isKeptAwake = false;
};

} // namespace tv
