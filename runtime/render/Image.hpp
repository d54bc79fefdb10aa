#pragma once

#include "runtime/core/Geometry.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tv {

// A rectangle of whole pixels; right and bottom lie just outside.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static PixelBox around(const Rect& rect);
    static PixelBox nearest(const Rect& rect);

    Rect rect() const;
    PixelBox moved(int x, int y) const { return {left + x, top + y, right + x, bottom + y}; }
    PixelBox grown(int by) const { return {left - by, top - by, right + by, bottom + by}; }
    bool contains(const PixelBox& other) const { return intersection(other) == other; }
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool isEmpty() const { return right <= left || bottom <= top; }
    PixelBox intersection(const PixelBox& other) const;
    PixelBox united(const PixelBox& other) const;
    bool operator==(const PixelBox&) const = default;
};

// Somebody else's pixels, premultiplied 0xAARRGGBB, addressed by the coordinates of `box`.
struct Canvas {
    std::uint32_t* pixels = nullptr;
    int stride = 0; // In pixels.
    PixelBox box;

    std::uint32_t* at(int x, int y) const {
        return pixels + static_cast<std::ptrdiff_t>(y - box.top) * stride + (x - box.left);
    }
};

// Pixels of its own, premultiplied 0xAARRGGBB, row by row.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    Image() = default;
    Image(int width, int height);

    // Nothing if the bytes are no PNG, or one of more than `maxPixels`.
    static std::optional<Image> fromPng(std::string_view bytes, int maxPixels = 4'000'000);
    std::string toPng() const;

    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Canvas canvas() { return {pixels.data(), width, {0, 0, width, height}}; }
    bool operator==(const Image&) const = default;
};

} // namespace tv
