/*
 * Passes events, screens and sessions to two optional analytics clients. configure() stores the
 * clients and their keys, and init() then obtains the web tracker and, on Android, opens a usage
 * session. A call whose client or tracker is absent sends nothing, so callers need not check.
 */
#include "hub/analytics/EventTracker.hpp"

#include "runtime/core/Context.hpp"

namespace tv::hub {
namespace {

struct Clients {
    // Held weakly: the clients belong to someone else and may go first, so each use tests them
    // again.
    Weak<WebAnalytics> web;
    Weak<UsageAnalytics> usage;
    std::string propertyId;
    std::string applicationKey;
} clients;

} // namespace

void EventTracker::configure(const PackageConstants& settings, const Ref<WebAnalytics>& web,
                             const Ref<UsageAnalytics>& usage) {
    clients = {web, usage, settings.webAnalyticsPropertyId, settings.usageAnalyticsKey};
    // The old tracker came from the previous client. Web events stop until init() obtains a new
    // one.
    GAnalyticsTracker = nullptr;
}

void EventTracker::init(const std::string& platForm) {
    if (platForm == "android" && clients.usage) {
        startSession();
        clients.usage->setEventLogging(false);
    }
    // A failure to set up the tracker is logged and goes no further, so the app starts without web
    // analytics.
    try {
        if (clients.web && clients.web->isSupported()) {
            clients.web->setDispatchPeriod(1);
            GAnalyticsTracker = clients.web->tracker(clients.propertyId);
        }
    } catch (const std::exception& error) {
        logWarning(std::string("no analytics: ") + error.what());
    }
}

void EventTracker::triggerEvent(const std::string& category, const std::string& eventAction,
                                const std::string& eventLabel, int eventValue) {
    if (!GAnalyticsTracker) {
        return;
    }
    EventHit hit{category, eventAction};
    // A "Tap" carries its value and drops the label; any other action carries its label and drops
    // the value.
    if (eventAction == "Tap") {
        hit.value = eventValue;
    } else {
        hit.label = eventLabel;
    }
    context().trace("analytics", category + "|" + eventAction + "|" + hit.label.value_or(""));
    GAnalyticsTracker->sendEvent(hit);
}

void EventTracker::triggerScreen(const std::string& screenName) {
    if (GAnalyticsTracker) {
        GAnalyticsTracker->setScreenName(screenName);
        GAnalyticsTracker->sendScreenView("");
    }
}

void EventTracker::startSession() {
    if (clients.usage) {
        clients.usage->startSession(clients.applicationKey);
    }
}

void EventTracker::logUsageEvent(const std::string& name, const EventProperties& props) {
    // The trace is written even when there is no client, as name, key and value joined by bars,
    // such as "Open|Level|3".
    std::string told = name;
    for (const auto& [key, value] : props) {
        told += "|" + key + "|" + value;
    }
    context().trace("usage", told);
    if (clients.usage) {
        clients.usage->logEvent(name, props);
    }
}

void EventTracker::endSession() {
    if (clients.usage) {
        clients.usage->endSession();
    }
}

} // namespace tv::hub
