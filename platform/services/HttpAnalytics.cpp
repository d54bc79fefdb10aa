/*
 * Turns analytics calls into records and pushes them to a HitQueue, which posts them later. The
 * web trackers share one queue, and each adds its property and current screen to a hit. Usage
 * analytics has its own queue and sends nothing outside a session.
 */
#include "platform/services/HttpAnalytics.hpp"

namespace tv {
namespace {

class QueuedTracker : public AnalyticsTracker {
public:
    QueuedTracker(Ref<HitQueue> queue, std::string propertyId)
        : queue_(std::move(queue)), propertyId_(std::move(propertyId)) {}

    void sendEvent(const EventHit& event) override {
        const Value hit = Value::record(
            {{"type", "event"}, {"category", event.category}, {"action", event.action}});
        // A missing label or value leaves its field out, while a value of 0 is still sent.
        if (event.label) {
            hit.set("label", *event.label);
        }
        if (event.value) {
            hit.set("value", *event.value);
        }
        send(hit);
    }

    void setScreenName(const std::string& name) override { screenName_ = name; }

    void sendScreenView(const std::string& customDimension1) override {
        send(Value::record({{"type", "screenview"}, {"dimension1", customDimension1}}));
    }

private:
    // Adds to the record that the caller built, which set() allows through a const reference.
    void send(const Value& hit) {
        hit.set("property", propertyId_);
        if (!screenName_.empty()) {
            hit.set("screen", screenName_);
        }
        queue_->push(hit);
    }

    Ref<HitQueue> queue_;
    std::string propertyId_;
    std::string screenName_;
};

} // namespace

Ref<AnalyticsTracker> HttpWebAnalytics::tracker(const std::string& propertyId) {
    // The reference is to the map's own slot, empty on first use, so the new tracker is stored by
    // the assignment. The same id later gives the same tracker, with the screen name it has.
    Ref<AnalyticsTracker>& tracker = trackers_[propertyId];
    if (!tracker) {
        tracker = make<QueuedTracker>(queue_, propertyId);
    }
    return tracker;
}

void HttpUsageAnalytics::startSession(const std::string& applicationKey) {
    // startedAt_ is also the mark of a running session, so a second start changes neither the key
    // nor the time.
    if (!startedAt_) {
        key_ = applicationKey;
        startedAt_ = now();
        queue_.push(Value::record({{"type", "sessionStart"}, {"application", key_}}));
    }
}

void HttpUsageAnalytics::endSession() {
    if (startedAt_) {
        // The clock counts milliseconds, and the fraction is dropped: 90500 gives 90.
        const int seconds = static_cast<int>((now() - *startedAt_) / 1000);
        queue_.push(
            Value::record({{"type", "sessionEnd"}, {"application", key_}, {"seconds", seconds}}));
        startedAt_.reset();
    }
}

void HttpUsageAnalytics::logEvent(const std::string& name, const EventProperties& properties) {
    // An event outside a session is dropped, not kept for the next one. Switching event logging
    // off does not touch the hits for a session's start and end.
    if (!startedAt_ || !logsEvents_) {
        return;
    }
    const Value hit =
        Value::record({{"type", "sessionEvent"}, {"application", key_}, {"name", name}});
    if (!properties.empty()) {
        const Value record = Value::record({});
        for (const auto& [key, value] : properties) {
            record.set(key, value);
        }
        hit.set("properties", record);
    }
    queue_.push(hit);
}

} // namespace tv
