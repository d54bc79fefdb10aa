#pragma once

#include <cstdint>
#include <memory>

namespace tv {

// Clear pixels. A large block costs nothing until it is drawn into, and really goes when let go.
std::shared_ptr<std::uint32_t> allocatePixels(std::size_t count);

} // namespace tv
