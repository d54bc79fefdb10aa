#pragma once

#include <cstdint>

namespace tv {

// What is done to a source pixel before it is laid over: its colour times keep / 256, plus `tint`
// in the measure of its alpha, and all of it times alpha / 256.
struct Shade {
    std::uint32_t alpha = 256;
    std::uint32_t keep = 256;
    std::uint32_t tint = 0;

    bool isNone() const { return alpha == 256 && keep == 256; }
};

// The inner loops of drawing, on rows of premultiplied pixels.

void blendRow(std::uint32_t* target, const std::uint32_t* source, int count, const Shade& shade);
// Lays `count` pixels of one colour over the target, as blendRow lays a row of them.
void blendColor(std::uint32_t* target, int count, std::uint32_t color, const Shade& shade);
// Scales each pixel by the alpha of the mask's.
void maskRow(std::uint32_t* target, const std::uint32_t* mask, int count);
// Bilinear samples from (u, v) on in steps of (du, dv), all in 16.16 fixed point. Every sample
// must have its right and lower neighbours inside the source.
void sampleRow(std::uint32_t* target, int count, const std::uint32_t* source, int stride,
               std::int32_t u, std::int32_t v, std::int32_t du, std::int32_t dv);

// Asks for the pixels that sampleRow will need for the same samples, so that they are on their way
// while the row before is sampled.
void prefetchRow(const std::uint32_t* source, int stride, std::int32_t u, std::int32_t v,
                 std::int32_t du, std::int32_t dv, int count);

// How many pixels from the first on are, as it is, clear, opaque or neither.
int runLength(const std::uint32_t* pixels, int count);
// Asks for `count` pixels from `pixels` on.
void prefetchPixels(const std::uint32_t* pixels, int count);

} // namespace tv
