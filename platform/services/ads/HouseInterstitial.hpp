#pragma once

#include "platform/services/OverlayViews.hpp"
#include "platform/services/ads/AdvertFeed.hpp"
#include "runtime/services/Advertising.hpp"

namespace tv {

// An interstitial of the house network. It can be closed from its first moment.
class HouseInterstitial : public InterstitialPlacement {
public:
    static constexpr double shelfLifeMs = 60 * 60'000;

    HouseInterstitial(Ref<OverlayViews> views, const std::string& host, const std::string& unitId,
                      Ref<KeptOff> keptOff);

    void load() override { feed_.load(); }
    // Never while one is on show.
    // Not with an advert for the chapter on show.
    bool isReady() const override {
        return shelfLife_.isRunning() && !view_.live() && !feed_.isKeptOff();
    }
    void show() override;

private:
    void onLoaded();

    Ref<OverlayViews> views_;
    AdvertFeed feed_;
    // Runs while an advert is waiting to be shown.
    Timer shelfLife_{shelfLifeMs, 1};
    Weak<FullScreenView> view_;
};

} // namespace tv
