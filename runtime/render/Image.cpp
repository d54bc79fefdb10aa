/*
 * Rounds rectangles to pixel boxes, combines such boxes, and turns images into PNG bytes and back.
 * Coordinates are clamped as they become whole numbers, which leaves room for later sums. Cairo
 * reads and writes the PNG through two callbacks, whose closure is the view still to be read or
 * the string being filled. Decoded pixels end up in the image's own vector, so the cairo surface
 * can go.
 */
#include "runtime/render/Image.hpp"

#include "runtime/render/Cairo.hpp"

#include <algorithm>
#include <cstring>

namespace tv {
namespace {

// Far-off and infinite coordinates must still be numbers that can be added.
int toPixel(double value) {
    // A width between the two limits is 2^29, which still fits an int. NaN fails the comparison
    // and becomes the lower limit.
    constexpr double farthest = 1 << 28;
    return value > -farthest ? static_cast<int>(std::min(value, farthest)) : -(1 << 28);
}

cairo_status_t readBytes(void* closure, unsigned char* data, unsigned length) {
    auto& rest = *static_cast<std::string_view*>(closure);
    // A short read fails as a whole. Otherwise the caller's view moves on, so the next call
    // continues from there.
    if (length > rest.size()) {
        return CAIRO_STATUS_READ_ERROR;
    }
    std::memcpy(data, rest.data(), length);
    rest.remove_prefix(length);
    return CAIRO_STATUS_SUCCESS;
}

cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

double bigEndian(std::string_view bytes) {
    // A double holds the product of two such sizes without overflow. The bytes 0, 0, 1, 44 give
    // 300.
    double value = 0;
    for (const char byte : bytes) {
        value = value * 256 + static_cast<unsigned char>(byte);
    }
    return value;
}

} // namespace

PixelBox PixelBox::around(const Rect& rect) {
    return {toPixel(std::floor(rect.x)), toPixel(std::floor(rect.y)),
            toPixel(std::ceil(rect.right())), toPixel(std::ceil(rect.bottom()))};
}

PixelBox PixelBox::nearest(const Rect& rect) {
    // Halves go up even below zero, so -0.5 becomes 0 and 0.5 becomes 1, and a box keeps its size
    // when moved by whole pixels.
    return {toPixel(std::floor(rect.x + 0.5)), toPixel(std::floor(rect.y + 0.5)),
            toPixel(std::floor(rect.right() + 0.5)), toPixel(std::floor(rect.bottom() + 0.5))};
}

Rect PixelBox::rect() const {
    return {static_cast<double>(left), static_cast<double>(top), static_cast<double>(width()),
            static_cast<double>(height())};
}

PixelBox PixelBox::intersection(const PixelBox& other) const {
    const PixelBox shared{std::max(left, other.left), std::max(top, other.top),
                          std::min(right, other.right), std::min(bottom, other.bottom)};
    // Boxes that miss each other give the one default box, never a negative width.
    return shared.isEmpty() ? PixelBox{} : shared;
}

PixelBox PixelBox::united(const PixelBox& other) const {
    // An empty box must not count, or a default one would stretch the result to the origin.
    if (isEmpty() || other.isEmpty()) {
        return isEmpty() ? other : *this;
    }
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

Image::Image(int width, int height)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

// A PNG has its width at byte 16 and its height at byte 20, so 24 bytes are enough to judge it. By
// default 2000 by 2000 just passes.
std::optional<Image> Image::fromPng(std::string_view bytes, int maxPixels) {
    // The size is read from the header before anything is decoded.
    if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR" ||
        bigEndian(bytes.substr(16, 4)) * bigEndian(bytes.substr(20, 4)) > maxPixels) {
        return std::nullopt;
    }
    const CairoSurface decoded(cairo_image_surface_create_from_png_stream(readBytes, &bytes));
    if (cairo_surface_status(decoded.get()) != CAIRO_STATUS_SUCCESS) {
        return std::nullopt;
    }
    Image image(cairo_image_surface_get_width(decoded.get()),
                cairo_image_surface_get_height(decoded.get()));
    // Painting over clear pixels brings whatever format cairo decoded into the image's own.
    const CairoContext cairo(cairo_create(surfaceOn(image.canvas()).get()));
    cairo_set_source_surface(cairo.get(), decoded.get(), 0, 0);
    cairo_paint(cairo.get());
    return image;
}

std::string Image::toPng() const {
    std::string bytes;
    // The cast is needed because canvas() gives writable pixels, though writing a PNG only reads
    // them.
    cairo_surface_write_to_png_stream(surfaceOn(const_cast<Image&>(*this).canvas()).get(),
                                      appendBytes, &bytes);
    return bytes;
}

} // namespace tv
