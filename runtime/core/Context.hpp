#pragma once

#include "runtime/core/Listener.hpp"
#include "runtime/core/Platform.hpp"
#include "runtime/core/Scope.hpp"

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>

namespace tv {

class Timer;

struct ContextOptions {
    // Where stores and downloads are kept.
    std::string dataFolder;
    std::uint64_t seed = 1;
};

// The part of a running app that has no picture: clock, chance, the app's scope and the reports.
// There is one at a time, and everything runs on its one thread.
class Context {
public:
    Context(Platform& platform, ContextOptions options);
    virtual ~Context();

    Platform& platform() const { return platform_; }
    const DeviceInfo& device() const { return platform_.device; }
    const std::string& dataFolder() const { return options_.dataFolder; }
    Scope& scope() { return scope_; }

    // Milliseconds since the start.
    double now() const { return now_; }
    // Moves the clock on and fires what falls due, each as an event of its own.
    void advanceTo(double time);
    void advance(double milliseconds) { advanceTo(now_ + milliseconds); }
    std::optional<double> nextDue() const;

    // Runs `task` when the current event is over and no module's code is on the stack.
    // Not for modules: the task must not be their code.
    void afterEvent(std::function<void()> task) { tasks_.push_back(std::move(task)); }

    // For work that only makes something faster later, in pieces well under a frame long. It is
    // done while the loop has time to spare; a virtual clock has none.
    void whenIdle(Listener work) { idleWork_.push_back(std::move(work)); }
    // Does one piece. False if there was none.
    bool useIdleTime();
    std::size_t idleWorkWaiting() const { return idleWork_.size(); }

    std::uint64_t nextRandomBits();

    // Tells an observer what just happened: ("sound", name), ("open", address) and the like.
    void trace(std::string_view kind, std::string_view text) const;
    std::function<void(std::string_view kind, std::string_view text)> onTrace;

    // A mistake in our own code or data. The game goes on; tests fail on it.
    void reportFault(const std::string& message);
    int faultCount() const { return faultCount_; }

    // Objects that one side of a module boundary offers to the other by name.
    void publish(const std::string& name, Object& object) { published_[name] = object; }
    Object* findPublished(const std::string& name) const;

protected:
    // Ends an event: runs what was put off and destroys what nothing holds.
    virtual void finishEvent();
    // Destroys everything; a subclass calls it while its own members still stand.
    void shutDown();

private:
    friend class Timer;

    Timer* nextTimer() const;

    Platform& platform_;
    ContextOptions options_;
    double now_ = 0;
    std::uint64_t randomState_;
    int faultCount_ = 0;
    std::vector<Timer*> timers_; // The running ones, in the order of their starts.
    std::vector<std::function<void()>> tasks_;
    std::deque<Listener> idleWork_;
    std::map<std::string, Weak<Object>> published_;
    Scope scope_{"hub"};
};

Context& context();

// One line on stderr, for trouble that comes from outside. Control characters in it are escaped.
void logWarning(std::string_view message);

} // namespace tv
