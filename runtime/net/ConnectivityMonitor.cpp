#include "runtime/net/ConnectivityMonitor.hpp"

#include "runtime/net/Network.hpp"

namespace tv {

ConnectivityMonitor::~ConnectivityMonitor() {
    cancel();
}

void ConnectivityMonitor::probe() {
    probe(network().probeAddress);
}

void ConnectivityMonitor::probe(const std::string& url) {
    cancel();
    request_ = HttpRequest::get(url, {.totalMs = 10'000}, scope());
    // A page that is too long or too slow for us still shows that the way is open.
    request_->on(event::complete, this, &ConnectivityMonitor::onAnswer);
    request_->on(event::failure, this, &ConnectivityMonitor::onAnswer);
}

void ConnectivityMonitor::cancel() {
    if (request_) {
        request_->cancel();
    }
}

void ConnectivityMonitor::onAnswer() {
    available_ = request_->status() / 100 == 2;
    request_ = nullptr;
    dispatchEvent(event::complete);
}

} // namespace tv
