#pragma once

#include "platform/services/ads/HouseBanner.hpp"
#include "platform/services/ads/HouseInterstitial.hpp"

namespace tv {

// Advertises our own chapters. The back end at `host` says which, and the app draws them.
class HouseAdNetwork : public AdNetwork {
public:
    HouseAdNetwork(Ref<OverlayViews> views, std::string host)
        : views_(std::move(views)), host_(std::move(host)) {}

    Ref<BannerPlacement> makeBanner(const std::string& unitId, BannerSize size) override {
        return make<HouseBanner>(views_->banners(), host_, unitId, size, keptOff_);
    }

    Ref<InterstitialPlacement> makeInterstitial(const std::string& unitId) override {
        return make<HouseInterstitial>(views_, host_, unitId, keptOff_);
    }

    // The content is the id of a chapter.
    void keepOff(int content) override { keptOff_->chapter = content; }

private:
    Ref<KeptOff> keptOff_ = make<KeptOff>();
    Ref<OverlayViews> views_;
    std::string host_;
};

} // namespace tv
