#pragma once

#include "runtime/display/Sprite.hpp"
#include "runtime/net/HttpRequest.hpp"

namespace tv::hub {

// Shows a PNG from the web, fitted into the middle of a box. It is empty until the image arrives,
// and stays so for anything that is not one, or is too large.
class RemoteImage : public Sprite {
public:
    static constexpr std::size_t maxBytes = 2 << 20;
    static constexpr int maxPixels = 1024 * 1024;

    explicit RemoteImage(const Rect& box) : box_(box) {}

    // Drops what it shows, or is waiting for.
    void load(const std::string& url);

private:
    void onArrival();

    Rect box_;
    Ref<HttpRequest> request_;
};

} // namespace tv::hub
