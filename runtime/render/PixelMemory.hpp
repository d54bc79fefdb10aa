#pragma once

#include <cstdint>
#include <memory>

namespace tv {

// Clear pixels. A large block costs nothing until it is drawn into, and really goes when let go.
std::shared_ptr<std::uint32_t> allocatePixels(std::size_t count);

// Asks for huge pages under the heap too, which a new scene fills with small things.
void prepareHeap();

} // namespace tv
