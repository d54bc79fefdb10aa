#pragma once

#include "platform/services/HitQueue.hpp"
#include "runtime/services/Analytics.hpp"

#include <map>

namespace tv {

// Sends hits of the types "event" and "screenview".
class HttpWebAnalytics : public WebAnalytics {
public:
    explicit HttpWebAnalytics(const std::string& host) : queue_(make<HitQueue>(host)) {}

    bool isSupported() const override { return true; }
    void setDispatchPeriod(double seconds) override { queue_->setPeriod(seconds); }
    Ref<AnalyticsTracker> tracker(const std::string& propertyId) override;

private:
    Ref<HitQueue> queue_;
    std::map<std::string, Ref<AnalyticsTracker>> trackers_;
};

// Sends hits of the types "sessionStart", "sessionEnd" and "sessionEvent". An event has its
// properties, if any, as a record.
class HttpUsageAnalytics : public UsageAnalytics {
public:
    explicit HttpUsageAnalytics(const std::string& host) : queue_(host) {}

    // Does nothing while a session runs.
    void startSession(const std::string& applicationKey) override;
    void endSession() override;
    void setEventLogging(bool enabled) override { logsEvents_ = enabled; }
    void logEvent(const std::string& name, const EventProperties& properties) override;

private:
    HitQueue queue_;
    std::string key_;
    std::optional<double> startedAt_;
    bool logsEvents_ = true;
};

} // namespace tv
