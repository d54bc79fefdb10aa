#pragma once

#include <functional>

namespace tv {

// Does the work in a process of its own. False, with the reason on stderr, if it throws, is killed,
// or fails a sanitizer's check.
bool runApart(const std::function<void()>& work);

} // namespace tv
