#include "hub/DeviceKeys.hpp"

#include "contract/Events.hpp"
#include "hub/PackageClass.hpp"
#include "runtime/display/Stage.hpp"

namespace tv::hub {

void DeviceKeys::handleKeys(Event& keyDown) {
    if (hub_.alerts.alertVisible()) {
        return;
    }
    if (keyDown.key == Key::Down) {
        mainStage().dispatchEvent(stageEvent::feedback);
    } else if (keyDown.key == Key::Back) {
        keyDown.stopImmediatePropagation();
        switch (hub_.screen()) {
        case Screen::Splash:
            break;
        case Screen::Intro:
            hub_.exitPopup.toggle();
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

void DeviceKeys::backOnGrid() {
    if (hub_.ratePopup.isShown()) {
        hub_.ratePopup.hidePopup();
    } else {
        hub_.intro.gotoIntro();
    }
}

} // namespace tv::hub
