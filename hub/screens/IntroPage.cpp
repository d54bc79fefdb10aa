/*
 * Shows the intro, has the grid prepared meanwhile, and on a tap measures the edges and hides the
 * banner before the grid appears.
 */
#include "hub/screens/IntroPage.hpp"

#include "hub/PackageClass.hpp"
#include "hub/ads/ORVAdHelper.hpp"

namespace tv::hub {

void IntroPage::gotoIntro() {
    hub_.show(Screen::Intro);
    hub_.child("tap_click").on(event::click, this, &IntroPage::onPlayBtnClick);
    hub_.grid.prepare();
}

void IntroPage::onPlayBtnClick() {
    hub_.calculateAppEdges();
    hub_.logEvent("Start Game");
    ORVAdHelper::getInstance().hideBanner();
    hub_.grid.show();
}

} // namespace tv::hub
