#pragma once

#include "runtime/net/HttpRequest.hpp"
#include "runtime/time/Timer.hpp"

namespace tv {

class TransferPool;

// The app's one way out. It looks after the running requests, and costs nothing without any.
class Network : public Object {
public:
    static constexpr double pollMs = 10;

    explicit Network(Scope& scope);
    ~Network() override;

    // While set, every new request fails without touching a socket.
    bool offline = false;
    // What a ConnectivityMonitor asks unless it is told otherwise.
    std::string probeAddress;
    // An origin that stands for another one, which may differ from run to run.
    // Its key goes with every request to it, as the header keyHeader, and to the browser as the
    // query parameter "key".
    struct Alias {
        std::string origin;
        std::string target;
        std::string key;
    } alias;
    static constexpr std::string_view keyHeader = "Tuvalyn-Key";
    // On a virtual clock a poll waits this much real time for the requests in flight, so that
    // every reply arrives within pollMs, in the order of asking. A request that outlasts the wait
    // is not waited for again. With 0, a test can watch a request while it runs.
    int replyWaitMs = 5000;

    // Where an address really leads, for requests and for the browser.
    std::string resolve(const std::string& url) const;
    // With the key, for an address that leads to the alias.
    std::string resolveForBrowser(const std::string& url) const;
    std::vector<std::string> headersFor(const std::string& url) const;
    bool isIdle() const { return requests_.empty(); }

private:
    friend class HttpRequest;

    void start(HttpRequest& request);
    void poll();

    std::vector<Ref<HttpRequest>> requests_;
    std::unique_ptr<TransferPool> pool_;
    Timer timer_;
};

Network& network();

} // namespace tv
