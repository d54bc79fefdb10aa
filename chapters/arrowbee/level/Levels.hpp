#pragma once

#include "chapters/arrowbee/level/SuperLevel.hpp"

namespace tv::arrowbee {

// Makes a level of the class that it needs, and so starts it.
Ref<SuperLevel> makeLevel(const LevelSetup& setup);

} // namespace tv::arrowbee
