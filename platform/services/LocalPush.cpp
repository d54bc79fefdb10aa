/*
 * Answers both kinds of push registration with a locally made token, and turns an invocation with
 * the reason "notification" into an event that carries its first argument.
 */
#include "platform/services/LocalPush.hpp"

#include "runtime/Engine.hpp"
#include "runtime/storage/LocalStore.hpp"

#include <random>

namespace tv {
namespace {

constexpr int tokenDigits = 64;

// Not from the game's own chance: a first run would then play differently from the next.
std::string deviceToken() {
    LocalStore& store = LocalStore::open("localPush");
    std::string token = store.get("token").asString();
    // Only an empty store leads to a new token. It is flushed at once, so that the next run finds
    // the same one.
    if (token.empty()) {
        std::random_device chance;
        while (token.size() < tokenDigits) {
            token += "0123456789abcdef"[chance() % 16];
        }
        store.set("token", token);
        store.flush();
    }
    return token;
}

void send(EventDispatcher& service, std::string_view type, std::string text) {
    Event notice(type);
    notice.text = std::move(text);
    service.dispatchEvent(notice);
}

void grantToken(EventDispatcher& service) {
    // The delay of zero lets the caller return first, so a listener added just after the request
    // still hears the token.
    setTimeout(0, &service, [&service] { send(service, pushEvent::token, deviceToken()); });
}

} // namespace

void LocalPushClient::registerForNotifications(const std::string& /*senderId*/) {
    engine().application().on(InvokeEvent::invoke, this, &LocalPushClient::onInvoke);
    grantToken(*this);
}

void LocalPushClient::onInvoke(Event& event) {
    const auto& invocation = static_cast<InvokeEvent&>(event);
    // An invocation for another reason, or without arguments, sends nothing.
    if (invocation.reason == "notification" && !invocation.arguments.empty()) {
        send(*this, pushEvent::openedFromNotification, invocation.arguments.front());
    }
}

void LocalRemoteNotifications::subscribe(const std::vector<Style>& /*preferredStyles*/) {
    grantToken(*this);
}

} // namespace tv
