/*
 * Connects the events that chapters dispatch on the main stage to the hub's parts. Banner,
 * interstitial and sticker events go straight to the ad helper and the sticker; the others pass
 * through methods here, and those that need the network first ask Connectivity. The listeners are
 * attached in one go by listen, which PackageClass::init calls when the hub is on the stage.
 */
#include "hub/StageRequests.hpp"

#include "contract/Events.hpp"
#include "hub/PackageClass.hpp"
#include "hub/achievement/AchievementManager.hpp"
#include "hub/ads/ORVAdHelper.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/net/Url.hpp"

namespace tv::hub {

void StageRequests::listen() {
    using namespace stageEvent;
    Stage& stage = mainStage();
    // Each type listed here gets a listener that only writes a trace; the handlers are attached
    // separately below. A new event type has to be added here as well to show up in the trace.
    for (const std::string_view type :
         {showBottomMiniBanner, showTopMiniBanner, showTopBanner, showBottomBanner, hideBanner,
          checkInterstitial, showMoreGames, rateUs, feedback, achievements, hideYoYo, showYoYo,
          chapterCompleted, rateApp, hideMiniBanner}) {
        stage.on(type, this, [](Event& request) { context().trace("stage", request.type); });
    }
    listenForAdvertising();
    stage.on(showMoreGames, this, [this](Event& request) {
        // The event is stopped only when the link is opened. Offline it goes on to any further
        // listeners.
        if (hub_.connectivity.requireOnline()) {
            onMoreGamesClick();
            request.stopImmediatePropagation();
        }
    });
    stage.on(rateUs, this, &StageRequests::onRateUsClick);
    // Feedback and achievements share one handler, so the down arrow, which DeviceKeys turns into
    // feedback, opens the achievements too.
    stage.on(feedback, this, &StageRequests::onAchievement);
    stage.on(achievements, this, &StageRequests::onAchievement);
    stage.on(chapterCompleted, this, &StageRequests::onChapterCompleted);
}

void StageRequests::listenForAdvertising() {
    using namespace stageEvent;
    Stage& stage = mainStage();
    ORVAdHelper& ads = ORVAdHelper::getInstance();
    // Full and mini banners make the same request; only top or bottom is told apart.
    for (const std::string_view type : {showTopBanner, showTopMiniBanner}) {
        stage.on(type, this, [&ads] { ads.showBanner(true, ORVAdHelper::ALIGN_TOP); });
    }
    for (const std::string_view type : {showBottomBanner, showBottomMiniBanner}) {
        stage.on(type, this, [&ads] { ads.showBanner(true, ORVAdHelper::ALIGN_BOTTOM); });
    }
    stage.on(hideBanner, &ads, &ORVAdHelper::hideBanner);
    stage.on(checkInterstitial, &ads, &ORVAdHelper::showInterStitial);
    stage.on(hideYoYo, &hub_.sticker, &Sticker::hideYoYo);
    stage.on(showYoYo, &hub_.sticker, &Sticker::showYoYo);
}

void StageRequests::onMoreGamesClick() {
    hub_.logEvent("More Games");
    openUrl(hub_.settings().MORE_GAMES_LINK());
}

void StageRequests::onRateUsClick() {
    // rateApp also records the rating in the store, so this check keeps an offline tap from
    // counting as one.
    if (hub_.connectivity.requireOnline()) {
        hub_.rateApp("Rate Us");
    }
}

void StageRequests::onAchievement() {
    if (hub_.connectivity.requireOnline()) {
        AchievementManager::getInstance().showAchievement();
        hub_.logEvent("Achievements");
    }
}

void StageRequests::onChapterCompleted() {
    // The number comes from the chapter host, not from the event, so the host must still hold the
    // finished chapter at this moment.
    hub_.store.markCompleted(hub_.host.levelNum());
}

} // namespace tv::hub
