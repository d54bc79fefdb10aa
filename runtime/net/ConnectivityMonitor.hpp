#pragma once

#include "runtime/net/HttpRequest.hpp"

namespace tv {

// Finds out whether a web address answers. Sends event::complete once for each probe, later.
// Usually a member: `monitor_.on(event::complete, this, &Hub::announceStatus); monitor_.probe();`.
class ConnectivityMonitor : public EventDispatcher {
public:
    explicit ConnectivityMonitor(Scope& scope = thisScope()) : EventDispatcher(scope) {}
    ~ConnectivityMonitor() override;

    // Asks network().probeAddress. A probe that still runs is dropped, and never reports.
    void probe();
    void probe(const std::string& url);

    // Whether the last probe got a 2xx status; false before the first.
    bool isAvailable() const { return available_; }

private:
    void cancel();
    void onAnswer();

    Ref<HttpRequest> request_;
    bool available_ = false;
};

} // namespace tv
