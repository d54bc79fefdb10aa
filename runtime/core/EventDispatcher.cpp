/*
 * Keeps listeners per object and walks an event along a chain of parents to reach them.
 * addEventListener stamps each entry with a serial from one counter shared by all dispatchers, and
 * as entries are appended, a list stays in serial order. dispatchEvent picks the objects to visit
 * and notify runs one object's listeners, using the serials to leave out what is added meanwhile.
 * The frame tick goes another way: beginTick notes the counter, then FrameListeners::notify goes
 * straight to the listed dispatchers, so beginTick must come first.
 */
#include "runtime/core/EventDispatcher.hpp"

#include "runtime/core/Scope.hpp"

#include <algorithm>

namespace tv {
namespace {

std::uint64_t listenersAdded = 0;

} // namespace

EventDispatcher::EventDispatcher(Scope& scope) : Object(scope) {}

EventDispatcher::~EventDispatcher() = default;

void EventDispatcher::addEventListener(std::string_view type, const Listener& listener,
                                       bool capture) {
    std::erase_if(entries_, [](const Entry& entry) { return entry.listener.isExpired(); });
    for (const Entry& entry : entries_) {
        if (entry.type == type && entry.capture == capture && entry.listener == listener) {
            return;
        }
    }
    entries_.push_back({std::string(type), listener, capture, ++listenersAdded});
    if (type == event::enterFrame) {
        auto& all = appScope().attachment<FrameListeners>().dispatchers_;
        // Listed once per dispatcher, or its listeners would run twice in a tick.
        if (std::ranges::find(all, Weak<EventDispatcher>(this)) == all.end()) {
            all.emplace_back(this);
        }
    }
}

void EventDispatcher::removeEventListener(std::string_view type, const Listener& listener,
                                          bool capture) {
    std::erase_if(entries_, [&](const Entry& entry) {
        return entry.type == type && entry.capture == capture && entry.listener == listener;
    });
}

void EventDispatcher::off(std::string_view type, const Object* owner) {
    std::erase_if(entries_, [&](const Entry& entry) {
        return entry.type == type && entry.listener.owner() == owner;
    });
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    return std::ranges::any_of(entries_, [&](const Entry& entry) {
        return entry.type == type && !entry.listener.isExpired();
    });
}

void EventDispatcher::dispatchEvent(Event& event) {
    event.target = this;
    event.stopped_ = event.stoppedAtOnce_ = false;
    // The way is fixed first, so that handlers may change the tree.
    std::vector<EventDispatcher*> ancestors;
    for (EventDispatcher* next = eventParent(); next != nullptr; next = next->eventParent()) {
        ancestors.push_back(next);
    }
    for (auto next = ancestors.rbegin(); next != ancestors.rend() && !event.stopped_; ++next) {
        (*next)->notify(event, true);
    }
    if (!event.stopped_) {
        // The target runs its non-capture listeners alone; a capture listener hears only events
        // aimed further down.
        notify(event, false);
    }
    for (EventDispatcher* next : ancestors) {
        if (event.bubbles && !event.stopped_) {
            next->notify(event, false);
        }
    }
}

void EventDispatcher::dispatchEvent(std::string_view type, bool bubbles) {
    Event event(type, bubbles);
    dispatchEvent(event);
}

void EventDispatcher::notify(Event& event, bool capture, std::uint64_t lastSerial) {
    // With the counter at 8, a listener added by a handler gets serial 9 and is passed over in
    // this run.
    lastSerial = std::min(lastSerial, listenersAdded);
    const Weak<EventDispatcher> self(this); // A member or a local may be destroyed by a handler.
    std::uint64_t done = 0;
    while (self && !event.stoppedAtOnce_) {
        // Searched afresh each round, as a handler may have added or removed entries and moved the
        // vector's memory.
        const auto next = std::ranges::find_if(entries_, [&](const Entry& entry) {
            return entry.serial > done && entry.capture == capture && entry.type == event.type;
        });
        if (next == entries_.end() || next->serial > lastSerial) {
            return;
        }
        done = next->serial;
        event.currentTarget = this;
        // A copy, so that a handler may remove its own entry while it runs.
        const Listener listener = next->listener;
        listener(event);
    }
}

void FrameListeners::beginTick() {
    lastSerial_ = listenersAdded;
    std::erase_if(dispatchers_, [](const Weak<EventDispatcher>& dispatcher) {
        return !dispatcher || !dispatcher->hasEventListener(event::enterFrame);
    });
}

void FrameListeners::notify() {
    // By index, since a handler that adds a listener can grow the list. A newcomer is reached, but
    // its serial lies above lastSerial_.
    for (std::size_t i = 0; i < dispatchers_.size(); ++i) {
        if (EventDispatcher* dispatcher = dispatchers_[i].live()) {
            Event tick(event::enterFrame);
            tick.target = dispatcher;
            dispatcher->notify(tick, false, lastSerial_);
        }
    }
}

} // namespace tv
