#pragma once

#include "runtime/net/HttpRequest.hpp"
#include "runtime/storage/Value.hpp"
#include "runtime/time/Timer.hpp"

#include <deque>

namespace tv {

// Posts analytics hits to "<host>/analytics/hits" as a JSON list, one request at a time.
// Hits that did not get through wait for the next period, and the oldest make room for new ones.
class HitQueue : public Object {
public:
    static constexpr std::size_t capacity = 200;

    // With an empty host there is nowhere to send hits, and they are dropped.
    explicit HitQueue(const std::string& host);

    void setPeriod(double seconds) { timer_.setPeriod(seconds * 1000); }
    void push(Value hit);

private:
    void dispatch();
    void onFailure();
    void trim();

    std::string address_;
    std::deque<Value> waiting_;
    std::deque<Value> sending_;
    Ref<HttpRequest> request_;
    Timer timer_{1000};
};

} // namespace tv
