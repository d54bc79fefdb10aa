#pragma once

#include "contract/PackageObject.hpp"
#include "contract/PackageStatics.hpp"
#include "hub/Connectivity.hpp"
#include "hub/DeviceKeys.hpp"
#include "hub/HubAlerts.hpp"
#include "hub/Localization.hpp"
#include "hub/PackageConstants.hpp"
#include "hub/StageRequests.hpp"
#include "hub/ads/Sticker.hpp"
#include "hub/analytics/EventTracker.hpp"
#include "hub/host/ChapterHost.hpp"
#include "hub/host/DownloadGate.hpp"
#include "hub/screens/ChapterGrid.hpp"
#include "hub/screens/ExitPopup.hpp"
#include "hub/screens/IntroPage.hpp"
#include "hub/screens/RatePopup.hpp"
#include "hub/store/ChapterStore.hpp"
#include "runtime/services/Advertising.hpp"
#include "runtime/services/Analytics.hpp"
#include "runtime/services/GameServices.hpp"
#include "runtime/services/Push.hpp"
#include "runtime/timeline/MovieClip.hpp"

namespace tv::hub {

// What the app gives the hub.
struct HubSetup {
    PackageConstants settings;
    // Holds localization/ and data/.
    std::string filesFolder;
    // Holds the modules of the built-in chapters.
    std::string modulesFolder;

    Ref<AdNetwork> adNetwork;
    Ref<GameServices> gameServices;
    Ref<PushClient> pushClient;
    Ref<RemoteNotifications> remoteNotifications;
    Ref<WebAnalytics> webAnalytics;
    Ref<UsageAnalytics> usageAnalytics;
};

// The frames of the main clip.
enum class Screen { Splash = 1, Intro, Grid, Game };

// The app's main clip, and the package object of every chapter. It starts up when it joins the
// stage. The work is done by its parts, which reach one another through it.
class PackageClass : public MovieClip, public PackageObject {
public:
    static constexpr double splashMs = 5000;

    explicit PackageClass(HubSetup setup);
    ~PackageClass() override;
    static PackageClass& getInstance();

    void logEvent(const std::string& type) override;
    void logEvent(const std::string& type, const EventProperties& props) override;
    void unlockAchievement(const std::string& ach) override;
    std::string getLang() const override;
    void showMessage(const std::string& msg) override;

    const HubSetup& setup() const { return setup_; }
    const PackageConstants& settings() const { return setup_.settings; }

    Screen screen() const { return static_cast<Screen>(currentFrame()); }
    void show(Screen screen) { gotoAndStop(static_cast<int>(screen)); }
    // Sets appRect and appScale, the first time only.
    void calculateAppEdges();
    // Records the rating, logs the event and opens the app's store page.
    void rateApp(const std::string& event);

    std::string MODEL;
    bool isPhone = true;
    double appScale = 1;
    // True while sound is on.
    bool muteStatus = true;

    ChapterStore store;
    Localization texts;
    HubAlerts alerts;
    Connectivity connectivity{*this};
    StageRequests requests{*this};
    DeviceKeys keys{*this};
    IntroPage intro{*this};
    ChapterGrid grid{*this};
    RatePopup ratePopup{*this};
    ExitPopup exitPopup{*this};
    ChapterHost host{*this};
    DownloadGate downloads{*this};
    Sticker sticker{*this};

private:
    void init();
    void startPush();
    void startAdvertising();
    void handleActivate();
    void handleDeactivate();

    HubSetup setup_;
    HubStatics statics_;
};

} // namespace tv::hub
