#pragma once

#include "runtime/display/Sprite.hpp"

namespace tv::dozelip {

// Answers the cues of the clips inside the game clip: windows, switches, tyres, the telephone.
void playSceneSoundsOf(Sprite& game);

} // namespace tv::dozelip
