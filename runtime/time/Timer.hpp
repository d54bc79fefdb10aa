#pragma once

#include "runtime/core/EventDispatcher.hpp"

namespace tv {

// Sends event::timer each period, whatever the frame rate, and event::timerComplete after the
// last of `repeatCount` ticks (0 is for ever). Usually a member: `Timer clock_{1000};`.
class Timer : public EventDispatcher {
public:
    explicit Timer(double periodMs, int repeatCount = 0, Scope& scope = thisScope());
    ~Timer() override;

    // Begins a full period; does nothing while running.
    void start();
    void stop();
    // Stops, and sets the count back to 0.
    void reset();
    // A running timer begins a full new period.
    void setPeriod(double periodMs);

    bool isRunning() const { return running_; }
    int currentCount() const { return count_; }
    double period() const { return period_; }
    // When a running timer ticks next.
    double due() const { return startedAt_ + period_ * static_cast<double>(ticksSinceStart_ + 1); }

    // A running timer that holds itself, for as long as its listener can be called.
    static Ref<Timer> launch(double periodMs, int repeatCount, const Listener& listener);

private:
    friend class Context;

    void fire();

    double period_;
    int repeatCount_;
    int count_ = 0;
    bool running_ = false;
    double startedAt_ = 0;
    std::int64_t ticksSinceStart_ = 0;
    Ref<Timer> self_;
};

// Calls once after `ms`. The result need not be kept; stopping it cancels the call.
template <class Owner, class Function>
Ref<Timer> setTimeout(double ms, Owner* owner, Function function) {
    return Timer::launch(ms, 1, Listener(owner, std::move(function)));
}

template <class Owner, class Function>
Ref<Timer> setInterval(double ms, Owner* owner, Function function) {
    return Timer::launch(ms, 0, Listener(owner, std::move(function)));
}

// Milliseconds since the app started.
double now();

} // namespace tv
