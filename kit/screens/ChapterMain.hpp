#pragma once

#include "kit/bridge/ChapterRoot.hpp"
#include "kit/screens/MainScreen.hpp"
#include "kit/screens/ScreenOptions.hpp"

namespace tv::kit {

// The root of a screen chapter, which overrides initMain(). It keeps running under a pause.
class ChapterMain : public ChapterRoot, public MainScreen {
protected:
    explicit ChapterMain(const ScreenOptions& options = {}) : ChapterRoot(options.sound) {
        screenOptions() = options;
        becomeRoot(*this);
    }
};

} // namespace tv::kit
