/*
 * Puts the exit question over the hub and takes it away again, with an ad banner beside it when
 * there is a connection. gameExit_ is the only state: it is set exactly while the popup is up, and
 * toggle() decides by it.
 */
#include "hub/screens/ExitPopup.hpp"

#include "hub/PackageClass.hpp"
#include "hub/ads/ORVAdHelper.hpp"
#include "runtime/Engine.hpp"
#include "runtime/net/Url.hpp"

namespace tv::hub {

void ExitPopup::toggle() {
    if (gameExit_) {
        removeExitFromGame();
    } else {
        addGameExitPopup();
    }
}

void ExitPopup::addGameExitPopup() {
    gameExit_ = makeClip("exitPopup");
    gameExit_->name = "gameExit";
    hub_.addChild(gameExit_);
    if (hub_.connectivity.netConnectionAvailable()) {
        ORVAdHelper::getInstance().showExitBanner();
    }
    gameExit_->child("game_promo").on(event::click, this, &ExitPopup::gameOnExit);
    gameExit_->child("yes_exit").on(event::click, this, &ExitPopup::yesExitFromGame);
    gameExit_->child("no_exit").on(event::click, this, &ExitPopup::removeExitFromGame);
}

void ExitPopup::removeExitFromGame() {
    // Needs an open popup. The clip leaves its parent before the reference is dropped, and the
    // banner is hidden whether or not one was shown.
    gameExit_->removeFromParent();
    gameExit_ = nullptr;
    ORVAdHelper::getInstance().hideExitBanner();
}

void ExitPopup::gameOnExit() {
    if (hub_.connectivity.requireOnline()) {
        openUrl(hub_.settings().promotionLink);
    }
}

void ExitPopup::yesExitFromGame() {
    ORVAdHelper::getInstance().hideExitBanner();
    engine().quit();
}

} // namespace tv::hub
