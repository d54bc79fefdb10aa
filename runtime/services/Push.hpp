#pragma once

#include "runtime/core/EventDispatcher.hpp"

namespace tv {

// On the application: the app has been started for a reason, such as "openUrl" or "notification".
struct InvokeEvent : Event {
    static constexpr std::string_view invoke = "invoke";

    InvokeEvent(std::string reason, std::vector<std::string> arguments)
        : Event(invoke), reason(std::move(reason)), arguments(std::move(arguments)) {}

    std::string reason;
    std::vector<std::string> arguments;
};

// What both kinds of push service send, each in an event of its own.
namespace pushEvent {
// `text` is the device's token.
constexpr std::string_view token = "token";
// `text` is the notification's parameters, as JSON. Android only.
constexpr std::string_view openedFromNotification = "openedFromNotification";
} // namespace pushEvent

// Push notifications, the Android way. A refused permission gives no token.
class PushClient : public EventDispatcher {
public:
    virtual void registerForNotifications(const std::string& senderId) = 0;
};

// Push notifications, the Apple way.
class RemoteNotifications : public EventDispatcher {
public:
    enum class Style { Alert, Badge, Sound };

    virtual bool supports(Style style) const = 0;
    virtual void subscribe(const std::vector<Style>& preferredStyles) = 0;
};

} // namespace tv
