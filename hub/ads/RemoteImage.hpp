#pragma once

#include "runtime/display/Sprite.hpp"
#include "runtime/net/HttpRequest.hpp"

namespace tv::hub {

// Shows a PNG from the web, fitted into the middle of a box. It is empty until the image arrives,
// and stays so for anything that is not one, or is too large. It keeps the pixels only at the size
// at which they show, and all images together keep at most `maxKeptBytes`.
class RemoteImage : public Sprite {
public:
    static constexpr std::size_t maxBytes = 2 << 20;
    static constexpr int maxPixels = 1024 * 1024;
    // Enough for a window twice the stage's size.
    static constexpr double keptPixelsPerUnit = 2;
    static constexpr std::size_t maxKeptBytes = 24 << 20;

    explicit RemoteImage(const Rect& box) : box_(box) {}
    ~RemoteImage() override;

    // Of all images that are shown now.
    static std::size_t keptBytes();

    // Drops what it shows, or is waiting for.
    void load(const std::string& url);

private:
    void onArrival();
    void drop();

    Rect box_;
    Ref<HttpRequest> request_;
    std::size_t keptBytes_ = 0;
};

} // namespace tv::hub
