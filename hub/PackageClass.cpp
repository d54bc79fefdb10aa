/*
 * Builds the main clip, starts the hub's services and passes requests from chapters on to the
 * parts that do the work. The constructor only registers things; init does the real start once the
 * clip is on the stage, and its order matters because later steps use what earlier ones set. From
 * then on application events drive the parts: network changes, keys, and going to and from the
 * background.
 */
#include "hub/PackageClass.hpp"

#include "hub/Device.hpp"
#include "hub/HubFiles.hpp"
#include "hub/achievement/AchievementManager.hpp"
#include "hub/ads/ORVAdHelper.hpp"
#include "hub/analytics/EventTracker.hpp"
#include "hub/push/AndroidPNSHelper.hpp"
#include "hub/push/ApplePNSHelper.hpp"
#include "hub/screens/VolumeControl_Main.hpp"
#include "runtime/Engine.hpp"
#include "runtime/audio/Sound.hpp"
#include "runtime/net/Url.hpp"

namespace tv::hub {
namespace {

// Set by the constructor and cleared by the destructor. getInstance dereferences it unchecked, so
// it may be called only between the two.
PackageClass* instance = nullptr;

// Runs while the base class is being initialised, before any member exists, so it must not touch
// the object. The files and the class binding have to be registered before MovieClip is built from
// "main".
ClipSource mainClip() {
    thisScope().resources().add(hubFiles());
    clipLibrary().bind<VolumeControl_Main>("VolumeControl_Main");
    return "main";
}

} // namespace

PackageClass::PackageClass(HubSetup setup) : MovieClip(mainClip()), setup_(std::move(setup)) {
    instance = this;
    context().publish(PackageStatics::publishedName, statics_);
    // These two tie frame labels to the parts that fill those frames, so the labels must match the
    // ones in the clip.
    addFrameScript("LevelSelect", &grid, &ChapterGrid::addButtonEvents);
    addFrameScript("gameScreen", &host, &ChapterHost::onGameScreen);
    on(event::addedToStage, this, &PackageClass::init);
}

PackageClass::~PackageClass() {
    instance = nullptr;
}

PackageClass& PackageClass::getInstance() {
    return *instance;
}

void PackageClass::init() {
    // Without this, taking the clip off the stage and adding it again would repeat the whole
    // start.
    off(event::addedToStage, this, &PackageClass::init);
    // Holds the clip on its frame; the timer set below leaves the splash after 5000 ms.
    stop();
    store.setUp(loadCatalogue(setup_.filesFolder));
    setTimeout(splashMs, &intro, &IntroPage::gotoIntro);
    // The popup takes its words from the localization, so it is made only when the texts have
    // arrived.
    texts.on(event::complete, &downloads, &DownloadGate::makePopup);
    texts.request(setup_.filesFolder, getLang());
    MODEL = modelOf(context().device());
    connectivity.checkNetConnection();
    startPush();

    EventDispatcher& application = engine().application();
    application.on(event::networkChange, &connectivity, &Connectivity::checkNetConnection);
    application.on(event::keyDown, &keys, &DeviceKeys::handleKeys);
    application.on(event::activate, this, &PackageClass::handleActivate);
    application.on(event::deactivate, this, &PackageClass::handleDeactivate);
    // Has to be set before startAdvertising, which passes it on to the ad helper.
    isPhone = util::isPhone(context().device());
    requests.listen();
    startAdvertising();

    AchievementManager& achievements = AchievementManager::getInstance();
    // Must come before init, which signs in through the handler that configure creates.
    achievements.configure(*this, setup_.gameServices, settings().gameServicesClientId);
    achievements.init(settings().PLATFORM);

    EventTracker::configure(settings(), setup_.webAnalytics, setup_.usageAnalytics);
    EventTracker::init("android");
}

// Picks the push helper by the PLATFORM setting, not by the device. Each helper gets its client
// and host before it is started, and a platform other than these two starts none.
void PackageClass::startPush() {
    const PackageConstants& app = settings();
    const auto start = [&app](PNSHelper& helper) {
        helper.initPNS(app._orvGamePNSId, app._gameVersion, app.gameAPNSEnvironment);
    };
    if (app.PLATFORM == "android") {
        AndroidPNSHelper& helper = AndroidPNSHelper::getInstance();
        helper.configure(setup_.pushClient, app.androidPushHost, app.pushSenderId);
        start(helper);
    } else if (app.PLATFORM == "ios") {
        ApplePNSHelper& helper = ApplePNSHelper::getInstance();
        helper.configure(setup_.remoteNotifications, app.applePushHost);
        start(helper);
    }
}

void PackageClass::startAdvertising() {
    const DeviceInfo& device = context().device();
    ORVAdHelper& ads = ORVAdHelper::getInstance();
    ads.configure(settings(), setup_.adNetwork);
    ads.initAdHelper(connectivity.netConnectionAvailable(), settings().freqURL(),
                     device.screenWidth, device.screenHeight, isPhone);
    // The value passed above is only the state at startup; this keeps the ad helper informed after
    // each later check.
    connectivity.on(event::complete, this, [this, &ads] {
        ads.onConnectionChange(connectivity.netConnectionAvailable());
    });
}

void PackageClass::logEvent(const std::string& type) {
    EventTracker::triggerEvent(type, "Tap");
}

// Sends one tracker event for each property: two properties give two events of the same type, and
// empty props send nothing.
void PackageClass::logEvent(const std::string& type, const EventProperties& props) {
    for (const auto& [key, value] : props) {
        EventTracker::triggerEvent(type, key, value);
    }
}

void PackageClass::unlockAchievement(const std::string& ach) {
    // A name without a record is ignored.
    if (const AchievementRecord* record = findAchievement(ach)) {
        AchievementManager::getInstance().unlock(*record);
    }
}

std::string PackageClass::getLang() const {
    return languageOf(context().device());
}

void PackageClass::showMessage(const std::string& msg) {
    HubAlerts::showMessage(msg, "Ok");
}

void PackageClass::calculateAppEdges() {
    // An empty appRect marks the edges as not yet calculated.
    if (!appRect.isEmpty()) {
        return;
    }
    const DeviceInfo& device = context().device();
    const AppEdges edges =
        appEdgesOf({stageWidth, stageHeight}, {static_cast<double>(device.screenWidth),
                                               static_cast<double>(device.screenHeight)});
    appRect = edges.appRect;
    appScale = edges.appScale;
}

void PackageClass::rateApp(const std::string& event) {
    store.onRateYes();
    logEvent(event);
    openUrl(settings().RATE_US_LINK);
}

// Mirrors handleDeactivate: sound, chapter and analytics session are resumed here and suspended
// there.
void PackageClass::handleActivate() {
    // handleDeactivate silences the sound without changing muteStatus, so the player's choice is
    // restored here.
    setGlobalVolume(muteStatus ? 1 : 0);
    host.onForeground();
    EventTracker::startSession();
}

void PackageClass::handleDeactivate() {
    setGlobalVolume(0);
    host.onBackground();
    EventTracker::endSession();
}

} // namespace tv::hub
