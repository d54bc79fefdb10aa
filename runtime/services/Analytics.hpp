#pragma once

#include "runtime/core/Object.hpp"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tv {

// Names and values, in order.
using EventProperties = std::vector<std::pair<std::string, std::string>>;

struct EventHit {
    std::string category;
    std::string action;
    std::optional<std::string> label;
    std::optional<int> value;

    bool operator==(const EventHit&) const = default;
};

// Takes the hits of one property.
class AnalyticsTracker : public Object {
public:
    virtual void sendEvent(const EventHit& hit) = 0;
    // Later hits carry the name.
    virtual void setScreenName(const std::string& name) = 0;
    virtual void sendScreenView(const std::string& customDimension1) = 0;
};

// Counts events and screen views.
class WebAnalytics : public Object {
public:
    virtual bool isSupported() const = 0;
    // How often queued hits go out.
    virtual void setDispatchPeriod(double seconds) = 0;
    // May throw.
    virtual Ref<AnalyticsTracker> tracker(const std::string& propertyId) = 0;
};

// Counts sessions, and events too while event logging is on.
class UsageAnalytics : public Object {
public:
    virtual void startSession(const std::string& applicationKey) = 0;
    virtual void endSession() = 0;
    virtual void setEventLogging(bool enabled) = 0;
    virtual void logEvent(const std::string& name, const EventProperties& properties) = 0;
};

} // namespace tv
