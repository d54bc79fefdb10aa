#pragma once

#include "contract/PackageStatics.hpp"
#include "hub/PackageConstants.hpp"
#include "runtime/services/Analytics.hpp"

namespace tv::hub {

// Where every analytics event of the app ends: events go to the web-analytics client, and sessions
// to the usage-analytics client. It reports no failure.
class EventTracker {
public:
    EventTracker() = delete;

    // Comes before init(). The caller keeps the clients alive.
    static void configure(const PackageConstants& settings, const Ref<WebAnalytics>& web,
                          const Ref<UsageAnalytics>& usage);
    static void init(const std::string& platForm);

    // The action "Tap" sends the value and no label; any other sends the label and no value.
    static void triggerEvent(const std::string& category, const std::string& eventAction,
                             const std::string& eventLabel = {}, int eventValue = 1);
    static void triggerScreen(const std::string& screenName);

    static void startSession();
    static void endSession();
    // Straight to the usage-analytics client, which records it only while its event logging is
    // on: init() switches that off.
    static void logUsageEvent(const std::string& name, const EventProperties& props = {});

    // Empty until init() has obtained it.
    static inline Weak<AnalyticsTracker> GAnalyticsTracker;
};

// The hub's class-level state as the chapters find it, which leads their usage events here.
struct HubStatics : PackageStatics {
    void logUsageEvent(const std::string& name, const EventProperties& props) override {
        EventTracker::logUsageEvent(name, props);
    }
};

} // namespace tv::hub
