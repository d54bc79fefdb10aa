/*
 * Gathers hits in waiting_ and, at a tick of the timer, moves them all to sending_ and posts them,
 * so that a failed batch can still be put back. A tick that finds nothing to send stops the timer,
 * and push() starts it again.
 */
#include "platform/services/HitQueue.hpp"

namespace tv {

HitQueue::HitQueue(const std::string& host)
    : address_(host.empty() ? "" : host + "/analytics/hits") {
    timer_.on(event::timer, this, &HitQueue::dispatch);
}

void HitQueue::push(Value hit) {
    if (address_.empty()) {
        return;
    }
    waiting_.push_back(std::move(hit));
    trim();
    timer_.start();
}

void HitQueue::dispatch() {
    if (request_ && request_->isRunning()) {
        return;
    }
    if (waiting_.empty()) {
        timer_.stop();
        return;
    }
    sending_ = std::exchange(waiting_, {});
    request_ = HttpRequest::post(address_, "application/json", Value::listOf(sending_).toJson());
    request_->on(event::failure, this, &HitQueue::onFailure);
}

void HitQueue::onFailure() {
    // What the server has refused once, it would refuse for ever.
    if (request_->status() / 100 != 4) {
        // Failed hits are older, so they go in front, where trim() cuts: 150 failed and 80 new
        // make 230, and the first 30 go.
        waiting_.insert(waiting_.begin(), sending_.begin(), sending_.end());
        trim();
    }
}

void HitQueue::trim() {
    while (waiting_.size() > capacity) {
        waiting_.pop_front();
    }
}

} // namespace tv
