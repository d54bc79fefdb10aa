/*
 * Shows and hides the rating request that lies on the grid, and passes a tap on to the hub.
 */
#include "hub/screens/RatePopup.hpp"

#include "hub/PackageClass.hpp"

namespace tv::hub {

void RatePopup::showPopUp() {
    popup().visible = true;
    // The frame comes first, as the buttons exist only there.
    popup().gotoAndStop("rateus");
    popup().child("rate_btn").on(event::click, this, &RatePopup::onRateUs);
    popup().child("close_btn").on(event::click, this, &RatePopup::hidePopup);
}

// Frame 1 is empty, so the buttons go together with their listeners.
void RatePopup::hidePopup() {
    popup().visible = false;
    popup().gotoAndStop(1);
}

MovieClip& RatePopup::popup() const {
    return hub_.clip("levelSelect.popup_mc");
}

void RatePopup::onRateUs() {
    if (hub_.connectivity.requireOnline()) {
        hub_.rateApp("Rate - HGW");
        // Locks are drawn with the page, so only a redraw can remove them.
        hub_.grid.updatePage();
    }
    hidePopup();
}

} // namespace tv::hub
