/*
 * Keeps timers on the context's clock. A running timer stands in the context's list as a plain
 * pointer, so stop() takes it out and the destructor calls stop(). A launched timer also holds a
 * Ref to itself, which stop() drops.
 */
#include "runtime/time/Timer.hpp"

#include "runtime/core/Context.hpp"

#include <algorithm>

namespace tv {

double now() {
    return context().now();
}

Timer::Timer(double periodMs, int repeatCount, Scope& scope)
    : EventDispatcher(scope), period_(0), repeatCount_(repeatCount) {
    // Reads repeatCount_, which is already set by now.
    setPeriod(periodMs);
}

Timer::~Timer() {
    stop();
}

Ref<Timer> Timer::launch(double periodMs, int repeatCount, const Listener& listener) {
    Ref<Timer> timer = make<Timer>(periodMs, repeatCount, listener.owner()->scope());
    timer->addEventListener(event::timer, listener);
    timer->start();
    timer->self_ = timer;
    return timer;
}

void Timer::start() {
    if (!running_) {
        running_ = true;
        startedAt_ = now();
        ticksSinceStart_ = 0;
        context().timers_.push_back(this);
    }
}

void Timer::stop() {
    if (running_) {
        running_ = false;
        std::erase(context().timers_, this);
        // Comes last, since this can be the final Ref and destroy the timer.
        self_ = nullptr;
    }
}

void Timer::reset() {
    stop();
    count_ = 0;
}

void Timer::setPeriod(double periodMs) {
    // An endless timer without a period would hold the clock still.
    period_ = std::max(periodMs, repeatCount_ == 0 ? 1.0 : 0.0);
    if (running_) {
        startedAt_ = now();
        ticksSinceStart_ = 0;
    }
}

void Timer::fire() {
    // Keeps the timer alive while handlers run, even if they drop it. The count and the stop come
    // before the dispatch, so a handler sees the new state and can start the timer again.
    const Ref<Timer> self(this);
    ++ticksSinceStart_;
    ++count_;
    const bool last = repeatCount_ > 0 && count_ >= repeatCount_;
    if (last || (self_ && !hasEventListener(event::timer))) {
        stop();
    }
    dispatchEvent(event::timer);
    if (self && last) {
        dispatchEvent(event::timerComplete);
    }
}

} // namespace tv
