/*
 * Carries the platform-independent part of push handling: it remembers the app's details, listens
 * for invocations and then lets the subclass ask for a token. An invocation with the right reason
 * is parsed and handed to onPayload().
 */
#include "hub/push/PNSHelper.hpp"

#include "runtime/Engine.hpp"
#include "runtime/net/Url.hpp"

namespace tv::hub {

PNSHelper::PNSHelper(Scope& scope, std::string_view storeName, std::string invokeReason)
    : Object(scope), store_(LocalStore::open(storeName)), invokeReason_(std::move(invokeReason)) {}

void PNSHelper::initPNS(const std::string& appID, const std::string& appVersion,
                        const std::string& environment) {
    // These are set before askForToken(), because a subclass's token handler puts them into its
    // request.
    applicationID = appID;
    applicationVersion = appVersion;
    applicationEnvironment = environment;
    engine().application().on(InvokeEvent::invoke, this, &PNSHelper::onInvoke);
    askForToken();
}

void PNSHelper::onInvoke(Event& event) {
    const auto& invocation = static_cast<InvokeEvent&>(event);
    // The check for arguments must precede front(), which needs at least one element.
    if (invocation.reason == invokeReason_ && !invocation.arguments.empty()) {
        onPayload(parsed(invocation.arguments.front()));
    }
}

void PNSHelper::onPayload(const Value& payload) {
    openUrl(payload["open_url"].asString());
}

void PNSHelper::keep(std::string_view key, const std::string& text) {
    store_.set(key, text);
    store_.flush();
}

Value PNSHelper::parsed(std::string_view text) {
    return Value::parseJson(text).value_or(Value());
}

std::optional<std::string> PNSHelper::textOf(const Value& value) {
    // A number becomes its JSON text, so 12 and "12" compare as the same id.
    if (value.isNumber()) {
        return value.toJson();
    }
    return value.isString() ? std::optional(value.asString()) : std::nullopt;
}

} // namespace tv::hub
