#pragma once

#include "kit/sound/SoundManager.hpp"

namespace tv::kit {

// All that differs between the screen chapters. The Main's constructor sets it for the module.
struct ScreenOptions {
    // The end of a screen kills all of the module's tweens and delayed calls.
    bool killsTweens = true;
    // The end of a widget stops all of the module's sounds, as the end of a screen does.
    bool widgetsStopSounds = false;
    bool setsShowAll = true;
    SoundOptions sound;
};

ScreenOptions& screenOptions();

} // namespace tv::kit
