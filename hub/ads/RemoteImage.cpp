/*
 * Fetches a PNG, shrinks it to the resolution worth keeping and shows it centred in its box.
 * load() drops the old picture and starts a request; onArrival() decodes, scales and adds the
 * bitmap. One byte total is shared by all instances, so each path that gives up a picture must
 * also give back its bytes.
 */
#include "hub/ads/RemoteImage.hpp"

#include "runtime/display/Bitmap.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace tv::hub {
namespace {

std::size_t allKeptBytes = 0;

std::size_t bytesOf(const Image& image) {
    return image.pixels.size() * sizeof(std::uint32_t);
}

// Each pixel of the result is the mean of those that it covers. Premultiplied colours can be
// averaged channel by channel.
Image shrunk(const Image& image, int width, int height) {
    Image result(width, height);
    for (int y = 0; y < height; ++y) {
        const int top = y * image.height / height;
        // Each result row covers at least one source row. Shrinking 3 rows to 2 gives the ranges 0
        // to 1 and 1 to 3, so none is left out or counted twice.
        const int bottom = std::max(top + 1, (y + 1) * image.height / height);
        for (int x = 0; x < width; ++x) {
            const int left = x * image.width / width;
            const int right = std::max(left + 1, (x + 1) * image.width / width);
            std::array<std::uint64_t, 4> sums{};
            for (int row = top; row < bottom; ++row) {
                for (int column = left; column < right; ++column) {
                    const std::uint32_t pixel = image.at(column, row);
                    for (int channel = 0; channel < 4; ++channel) {
                        sums[channel] += (pixel >> (8 * channel)) & 0xff;
                    }
                }
            }
            const auto count = static_cast<std::uint64_t>(bottom - top) * (right - left);
            std::uint32_t mean = 0;
            for (int channel = 0; channel < 4; ++channel) {
                // Adding half the count rounds to the nearest: a sum of 7 over 4 pixels gives (7 +
                // 2) / 4 = 2, where plain division would give 1.
                mean |= static_cast<std::uint32_t>((sums[channel] + count / 2) / count)
                        << (8 * channel);
            }
            result.pixels[static_cast<std::size_t>(y) * width + x] = mean;
        }
    }
    return result;
}

} // namespace

// Its children may have gone before it, when its scope is cleared.
RemoteImage::~RemoteImage() {
    allKeptBytes -= keptBytes_;
}

std::size_t RemoteImage::keptBytes() {
    return allKeptBytes;
}

void RemoteImage::drop() {
    removeAllChildren();
    allKeptBytes -= std::exchange(keptBytes_, 0);
}

void RemoteImage::load(const std::string& url) {
    drop();
    if (request_) {
        // Otherwise the older request could still arrive and put its picture under the new
        // address.
        request_->cancel();
    }
    request_ = HttpRequest::get(url, {.maxBytes = maxBytes});
    request_->on(event::complete, this, &RemoteImage::onArrival);
}

void RemoteImage::onArrival() {
    std::optional<Image> image = Image::fromPng(request_->body(), maxPixels);
    request_ = nullptr;
    if (!image) {
        return;
    }
    const Point pixels{static_cast<double>(image->width), static_cast<double>(image->height)};
    // The larger ratio makes both sides fit. A 600 by 300 image in a box of 150 by 150 has 4
    // pixels per unit and shows at 150 by 75; it is then kept as 300 by 150.
    double pixelsPerUnit = std::max(pixels.x / box_.width, pixels.y / box_.height);
    const Point size = pixels * (1 / pixelsPerUnit);
    if (pixelsPerUnit > keptPixelsPerUnit) {
        const int width = std::max(1, static_cast<int>(std::lround(size.x * keptPixelsPerUnit)));
        const int height = std::max(1, static_cast<int>(std::lround(size.y * keptPixelsPerUnit)));
        image = shrunk(*image, width, height);
        // Taken from the rounded width, so that the bitmap still shows at the width computed
        // above.
        pixelsPerUnit = width / size.x;
    }
    // Tested after shrinking, so only the pixels to be kept count. An image over the budget is
    // dropped, and the box stays empty until another load().
    if (allKeptBytes + bytesOf(*image) > maxKeptBytes) {
        return;
    }
    keptBytes_ = bytesOf(*image);
    allKeptBytes += keptBytes_;
    Bitmap& bitmap = addChild(make<Bitmap>(std::move(*image), pixelsPerUnit));
    bitmap.name = "image";
    bitmap.moveTo(box_.center() - size * 0.5);
}

} // namespace tv::hub
