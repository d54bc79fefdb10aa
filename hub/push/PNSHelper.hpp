#pragma once

#include "runtime/services/Push.hpp"
#include "runtime/storage/LocalStore.hpp"

namespace tv::hub {

// What the push helpers of both platforms share. They report no failure.
class PNSHelper : public Object {
public:
    // Registers the device with the push server, as soon as there is a token.
    void initPNS(const std::string& appID, const std::string& appVersion,
                 const std::string& environment);

    std::string getBadge() const { return store_.get("badgeNumber").asString(); }
    void setBadge(const std::string& badgeStr) { keep("badgeNumber", badgeStr); }
    void resetBadge() { setBadge(""); }

    // The token of this run.
    std::string regId;

protected:
    // Invocations for another reason than `invokeReason` are not for this helper.
    PNSHelper(Scope& scope, std::string_view storeName, std::string invokeReason);

    virtual void askForToken() = 0;
    // Opens the payload's "open_url".
    virtual void onPayload(const Value& payload);

    // Stores and flushes.
    void keep(std::string_view key, const std::string& text);
    std::string kept(std::string_view key) const { return store_.get(key).asString(); }
    // Null if it is not JSON.
    static Value parsed(std::string_view text);
    // Of a text or a number, and of nothing else.
    static std::optional<std::string> textOf(const Value& value);

    std::string applicationID;
    std::string applicationVersion;
    std::string applicationEnvironment;

private:
    void onInvoke(Event& event);

    LocalStore& store_;
    std::string invokeReason_;
};

} // namespace tv::hub
