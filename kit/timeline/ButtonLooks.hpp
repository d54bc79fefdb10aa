#pragma once

#include "runtime/timeline/MovieClip.hpp"

// For buttons whose frame 1 is their plain look and frame 2 their lit one.
namespace tv::kit {

void lightUnderPointer(MovieClip& button);
void lightUnderPress(MovieClip& button);

} // namespace tv::kit
