/*
 * Turns key presses into hub actions. The down arrow becomes a stage event that StageRequests
 * answers, while the back key is consumed and handled according to the frame the main clip shows.
 */
#include "hub/DeviceKeys.hpp"

#include "contract/Events.hpp"
#include "hub/PackageClass.hpp"
#include "hub/ads/ORVAdHelper.hpp"
#include "runtime/display/Stage.hpp"

namespace tv::hub {

void DeviceKeys::handleKeys(Event& keyDown) {
    // While a blocking alert is open both keys are dropped, so the screen behind it cannot change
    // before it is answered.
    if (hub_.alerts.alertVisible()) {
        return;
    }
    if (keyDown.key == Key::Down) {
        mainStage().dispatchEvent(stageEvent::feedback);
    } else if (keyDown.key == Key::Back) {
        // Stopped before the switch, so the splash screen swallows the key too, although it does
        // nothing with it.
        keyDown.stopImmediatePropagation();
        switch (hub_.screen()) {
        case Screen::Splash:
            break;
        case Screen::Intro:
            hub_.exitPopup.toggle();
            ORVAdHelper::getInstance().hideBanner();
            break;
        case Screen::Grid:
            backOnGrid();
            break;
        case Screen::Game:
            hub_.host.closeGame();
            break;
        }
    }
}

// Closes one layer for each press, in this order: feedback form, rate popup, download popup. Only
// with none of them showing does the press lead back to the intro.
void DeviceKeys::backOnGrid() {
    ORVAdHelper::getInstance().hideBanner();
    if (MovieClip* form = hub_.grid.shownFeedbackForm()) {
        form->removeFromParent();
    } else if (hub_.ratePopup.isShown()) {
        hub_.ratePopup.hidePopup();
    } else if (DownloadNowPopup* download = hub_.downloads.shownPopup()) {
        download->onBackButton();
    } else {
        hub_.intro.gotoIntro();
    }
}

} // namespace tv::hub
