/*
 * Turns the push token that the service grants into a registration with the server, then stores
 * what the server answers. Control passes by events: askForToken() subscribes, onToken() sends the
 * request and onReply() reads its result. configure() supplies the service and the host that these
 * steps use.
 */
#include "hub/push/ApplePNSHelper.hpp"

#include "runtime/core/Context.hpp"
#include "runtime/net/HttpRequest.hpp"

namespace tv::hub {
namespace {

using Style = RemoteNotifications::Style;

// The id by which the server says that it has no message.
constexpr std::string_view noMessage = "1";

} // namespace

ApplePNSHelper& ApplePNSHelper::getInstance() {
    return appScope().attachment<ApplePNSHelper>();
}

void ApplePNSHelper::configure(Ref<RemoteNotifications> service, std::string host) {
    service_ = std::move(service);
    host_ = std::move(host);
}

void ApplePNSHelper::askForToken() {
    // The listener is in place before the subscription, so a token that is granted at once still
    // reaches onToken().
    service_->on(pushEvent::token, this, &ApplePNSHelper::onToken);
    service_->subscribe({Style::Alert, Style::Badge, Style::Sound});
}

void ApplePNSHelper::onToken(Event& granted) {
    regId = granted.text;
    const std::string& system = context().device().operatingSystem;
    const auto stateOf = [this](Style style) {
        return service_->supports(style) ? "enabled" : "disabled";
    };
    const FormFields query{{"task", "register"},
                           {"devicetoken", regId},
                           {"app_id", applicationID},
                           {"appversion", applicationVersion},
                           {"apns_env", applicationEnvironment},
                           {"devicename", system},
                           {"devicemodel", system},
                           {"deviceversion", system},
                           {"pushbadge", stateOf(Style::Badge)},
                           {"pushalert", stateOf(Style::Alert)},
                           {"pushsound", stateOf(Style::Sound)}};
    HttpRequest::get(host_ + "/apns/devices/register/?" + encodeForm(query))
        ->on(event::complete, this, &ApplePNSHelper::onReply);
}

void ApplePNSHelper::onReply(Event& reply) {
    const Value lists = parsed(reply.text);
    // Read once before the loop, so each entry is compared with the id kept before this reply. If
    // several entries pass, the last one stays.
    const std::string lastId = kept("messageID");
    for (const std::string& key : lists.keys()) {
        const Value message = lists[key][0];
        const std::optional<std::string> id = textOf(message["message_id"]);
        const std::optional<std::string> badge = textOf(message["push_badge"]);
        // With "7" kept, a message_id of 7 or "7" is passed over, so a badge that was reset
        // meanwhile is not set again by the same message. An id of 8 replaces both the kept id and
        // the badge.
        if (id && badge && id != noMessage && id != lastId) {
            setMessageId(*id);
            setBadge(*badge);
        }
    }
}

} // namespace tv::hub
