#pragma once

#include "platform/desktop/DesktopPlatform.hpp"
#include "runtime/Engine.hpp"

namespace tv {

// Runs the engine by the real clock, in the platform's window, until it quits, the window is
// closed or the process is asked to end.
void runInWindow(Engine& engine, DesktopPlatform& platform);

} // namespace tv
