/*
 * Holds a loaded advert for a limited time and shows it full screen on request. A load starts the
 * shelf-life timer, isReady() relies on that timer running, and show() ends it, so that one load
 * gives at most one showing.
 */
#include "platform/services/ads/HouseInterstitial.hpp"

namespace tv {

HouseInterstitial::HouseInterstitial(Ref<OverlayViews> views, const std::string& host,
                                     const std::string& unitId, Ref<KeptOff> keptOff)
    : views_(std::move(views)), feed_(host, unitId, "interstitial", std::move(keptOff)) {
    feed_.on(advertEvent::loaded, this, &HouseInterstitial::onLoaded);
    feed_.on(advertEvent::failedToLoad, this, [this] { dispatchEvent(advertEvent::failedToLoad); });
    shelfLife_.on(event::timerComplete, this, [this] { dispatchEvent(advertEvent::expired); });
}

void HouseInterstitial::onLoaded() {
    shelfLife_.reset();
    shelfLife_.start();
    dispatchEvent(advertEvent::loaded);
}

void HouseInterstitial::show() {
    if (!isReady()) {
        return;
    }
    // The advert is used up from here on: even after the view closes, isReady() stays false until
    // another load.
    shelfLife_.reset();
    const auto view = make<FullScreenView>(feed_.advert().clipId);
    view->name = "interstitial";
    // Only this button leads away: the player may still be tapping when the advert comes.
    view->child("visit_btn").on(event::click, this, [address = feed_.advert().clickUrl] {
        // The address was copied when the view was made, so a load that finishes meanwhile does
        // not change where the button leads.
        openUrl(address);
    });
    view->on(FullScreenView::closed, this, [this] { dispatchEvent(advertEvent::closed); });
    views_->open(*view);
    view_ = view;
}

} // namespace tv
