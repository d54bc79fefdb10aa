#pragma once

#include "platform/services/ads/AdvertFeed.hpp"
#include "runtime/display/Sprite.hpp"
#include "runtime/services/Advertising.hpp"

namespace tv {

// A banner of the house network. It grows and shrinks with the stage, and stays on it, so that it
// keeps its place when the window is resized.
class HouseBanner : public BannerPlacement {
public:
    static constexpr double refreshMs = 30'000;

    HouseBanner(Sprite& layer, const std::string& host, const std::string& unitId, BannerSize size,
                Ref<KeptOff> keptOff);

    void load() override { feed_.load(); }
    void show() override;
    void hide() override;
    void setAutoRefresh(bool refreshes) override;

    int creativeWidth() const override;
    int creativeHeight() const override;
    PixelBox frame() const override { return frame_; }
    void setFrame(const PixelBox& frame) override;

private:
    void onLoaded();
    void update();

    Point size_;
    // As it was when the app measured the screen.
    Matrix stageToScreen_;
    AdvertFeed feed_;
    Ref<Sprite> view_ = make<Sprite>();
    PixelBox frame_;
    bool refreshes_ = false;
    Timer refresh_{refreshMs};
};

} // namespace tv
