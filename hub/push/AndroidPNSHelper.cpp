/*
 * Registers the device for push notifications, reports its token to the server and carries badge
 * numbers from notifications to the app. configure() has to come before askForToken(), which uses
 * the client it stores.
 */
#include "hub/push/AndroidPNSHelper.hpp"

#include "runtime/core/Scope.hpp"
#include "runtime/net/HttpRequest.hpp"

namespace tv::hub {

AndroidPNSHelper& AndroidPNSHelper::getInstance() {
    return appScope().attachment<AndroidPNSHelper>();
}

void AndroidPNSHelper::configure(Ref<PushClient> client, std::string host, std::string senderId) {
    client_ = std::move(client);
    host_ = std::move(host);
    senderId_ = std::move(senderId);
}

void AndroidPNSHelper::askForToken() {
    // Both listeners are added before registering, so that an answer cannot come ahead of them.
    client_->on(pushEvent::openedFromNotification, this,
                &AndroidPNSHelper::onOpenedFromNotification);
    client_->on(pushEvent::token, this, &AndroidPNSHelper::onToken);
    client_->registerForNotifications(senderId_);
}

void AndroidPNSHelper::onToken(Event& granted) {
    regId = granted.text;
    // The old token is read before keep() overwrites it. With "A" kept and "B" granted, the server
    // gets B as registration_id and A as old_registration_id; with nothing kept, the old one is
    // left out.
    lastregId = kept("regId");
    keep("regId", regId);

    FormFields query{{"registration_id", regId}};
    if (!lastregId.empty()) {
        query.emplace_back("old_registration_id", lastregId);
    }
    query.emplace_back("app_id", applicationID);
    query.emplace_back("app_version", applicationVersion);
    query.emplace_back("apns_env", applicationEnvironment);
    // The server's form of the query begins with an empty parameter.
    HttpRequest::get(host_ + "/android_devices/add?&" + encodeForm(query));
}

void AndroidPNSHelper::onOpenedFromNotification(Event& notice) {
    if (const std::optional<std::string> badge = textOf(parsed(notice.text)["badge"])) {
        setBadge(*badge);
    }
}

void AndroidPNSHelper::onPayload(const Value& payload) {
    const std::string badge = textOf(payload["badge"]).value_or("");
    // An empty, absent or "0" badge changes nothing here, while onOpenedFromNotification() passes
    // on whatever text it finds. The base class gets the payload in either case.
    if (!badge.empty() && badge != "0") {
        setBadge(badge);
    }
    PNSHelper::onPayload(payload);
}

} // namespace tv::hub
