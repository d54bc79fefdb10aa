#include "hub/ads/RemoteImage.hpp"

#include "runtime/display/Bitmap.hpp"

#include <algorithm>

namespace tv::hub {

void RemoteImage::load(const std::string& url) {
    removeAllChildren();
    if (request_) {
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
    const double pixelsPerUnit = std::max(pixels.x / box_.width, pixels.y / box_.height);
    Bitmap& bitmap = addChild(make<Bitmap>(std::move(*image), pixelsPerUnit));
    bitmap.name = "image";
    bitmap.moveTo(box_.center() - pixels * (0.5 / pixelsPerUnit));
}

} // namespace tv::hub
