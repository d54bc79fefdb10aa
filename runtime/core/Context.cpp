/*
 * Runs the app's clock and event cycle and holds the one current context that the free functions
 * reach. advanceTo() fires due timers one by one, and after each finishEvent() collects garbage
 * and runs the tasks put off. Idle work is done one piece at a time and ends in the same way.
 */
#include "runtime/core/Context.hpp"

#include "runtime/time/Timer.hpp"

#include <csignal>
#include <cstdio>
#include <stdexcept>

namespace tv {
namespace {

Context* current = nullptr;
Scope* loading = nullptr;

// Periods such as 1000 / 24 do not add up exactly.
constexpr double sameMoment = 1e-6;

} // namespace

Context& context() {
    // There must be a context; nothing is checked here.
    return *current;
}

Scope& appScope() {
    return current->scope();
}

Scope* detail::scopeBeingLoaded() {
    return loading;
}

void detail::setScopeBeingLoaded(Scope* scope) {
    loading = scope;
}

// What it quotes may be anything, and a terminal takes some bytes for commands.
void logWarning(std::string_view message) {
    std::string shown;
    for (const unsigned char c : message) {
        // A line feed comes out as \x0a. Bytes from 0x80 up pass unchanged, as c is unsigned, so
        // UTF-8 stays readable.
        if (c < 0x20 || c == 0x7f) {
            constexpr std::string_view digits = "0123456789abcdef";
            shown += {'\\', 'x', digits[c >> 4], digits[c & 15]};
        } else {
            shown += static_cast<char>(c);
        }
    }
    std::fprintf(stderr, "tuvalyn: %s\n", shown.c_str());
}

Context::Context(Platform& platform, ContextOptions options)
    : platform_(platform), options_(std::move(options)), randomState_(options_.seed) {
    if (current != nullptr) {
        throw std::logic_error("only one app can run in a process at a time");
    }
    current = this;
    // Past a file-size limit a write fails, as on a full disk, instead of ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
}

Context::~Context() {
    // Objects destroyed here may still call context(), so current is cleared afterwards.
    shutDown();
    current = nullptr;
}

void Context::shutDown() {
    // The qualified name bypasses a subclass's override, also when the subclass is the caller.
    Context::finishEvent();
    scope_.clear();
    Context::finishEvent();
}

Timer* Context::nextTimer() const {
    Timer* next = nullptr;
    for (Timer* timer : timers_) {
        // A later entry wins only if it is clearly earlier. With 125.0000001 listed before 125,
        // the first stays, so timers due together fire in the order they were started.
        if (next == nullptr || timer->due() < next->due() - sameMoment) {
            next = timer;
        }
    }
    return next;
}

std::optional<double> Context::nextDue() const {
    const Timer* next = nextTimer();
    return next != nullptr ? std::optional(next->due()) : std::nullopt;
}

void Context::advanceTo(double time) {
    finishEvent();
    // The search is repeated after every firing, because a handler may start or stop timers.
    for (Timer* next = nextTimer(); next != nullptr && next->due() <= time + sameMoment;
         next = nextTimer()) {
        // The handler sees its own due time: going from 0 to 250 with timers due at 100 and 200,
        // now() is 100, then 200, and 250 at the end. An overdue timer does not turn the clock
        // back.
        now_ = std::max(now_, next->due());
        next->fire();
        finishEvent();
    }
    now_ = std::max(now_, time);
}

void Context::finishEvent() {
    collectGarbage();
    while (!tasks_.empty()) {
        // Tasks added by a running task go into the emptied list and wait for the next round,
        // after a collection.
        for (const auto& task : std::exchange(tasks_, {})) {
            task();
        }
        collectGarbage();
    }
}

bool Context::useIdleTime() {
    if (idleWork_.empty()) {
        return false;
    }
    const Listener work = idleWork_.front();
    // Taken off before it runs, so work that queues a further piece leaves the queue in order.
    idleWork_.pop_front();
    work();
    finishEvent();
    return true;
}

// SplitMix64: small, and the same on every machine.
std::uint64_t Context::nextRandomBits() {
    // Only this plain sum is kept as state; the steps below scramble a copy, so equal seeds give
    // equal sequences.
    std::uint64_t bits = randomState_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

void Context::trace(std::string_view kind, std::string_view text) const {
    if (onTrace) {
        onTrace(kind, text);
    }
}

void Context::reportFault(const std::string& message) {
    ++faultCount_;
    logWarning("fault: " + message);
    trace("fault", message);
}

Object* Context::findPublished(const std::string& name) const {
    const auto found = published_.find(name);
    return found == published_.end() ? nullptr : found->second.get();
}

} // namespace tv
