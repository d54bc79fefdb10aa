#pragma once

#include "runtime/core/Listener.hpp"

#include <cstdint>
#include <vector>

namespace tv {

class EventDispatcher : public Object {
public:
    explicit EventDispatcher(Scope& scope = thisScope());
    ~EventDispatcher() override;

    // Listeners are called in the order of adding; adding one twice counts once.
    void addEventListener(std::string_view type, const Listener& listener, bool capture = false);
    // Takes effect at once, also in the middle of a dispatch.
    void removeEventListener(std::string_view type, const Listener& listener, bool capture = false);
    bool hasEventListener(std::string_view type) const;

    // The short forms: `button.on(event::click, this, &Title::onPlay)`.
    template <class Owner, class Function>
    void on(std::string_view type, Owner* owner, Function function) {
        addEventListener(type, Listener(owner, std::move(function)));
    }
    template <class Owner, class Method>
    void off(std::string_view type, Owner* owner, Method method) {
        static_assert(std::is_member_function_pointer_v<Method>, "a lambda cannot be named again");
        removeEventListener(type, Listener(owner, method));
    }
    // Removes all of one owner's listeners for a type, lambdas included.
    void off(std::string_view type, const Object* owner);

    // Capture from the root down, then this object, then up again if the event bubbles.
    void dispatchEvent(Event& event);
    void dispatchEvent(std::string_view type, bool bubbles = false);

protected:
    virtual EventDispatcher* eventParent() const { return nullptr; }

private:
    friend class FrameListeners;

    struct Entry {
        std::string type;
        Listener listener;
        bool capture;
        std::uint64_t serial;
    };

    void notify(Event& event, bool capture, std::uint64_t lastSerial = UINT64_MAX);

    std::vector<Entry> entries_;
};

// Everything that listens for the frame tick.
class FrameListeners : public Object {
public:
    using Object::Object;

    // Marks the start of a tick: listeners added from here on wait for the next.
    void beginTick();
    void notify();

private:
    friend class EventDispatcher;

    std::vector<Weak<EventDispatcher>> dispatchers_;
    std::uint64_t lastSerial_ = 0;
};

} // namespace tv
