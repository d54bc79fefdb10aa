#pragma once

#include "hub/push/PNSHelper.hpp"

namespace tv::hub {

// Push registration for Apple builds. Its store is "pnsSO".
class ApplePNSHelper : public PNSHelper {
public:
    static ApplePNSHelper& getInstance();
    explicit ApplePNSHelper(Scope& scope) : PNSHelper(scope, "pnsSO", "notification") {}

    // Comes before initPNS().
    void configure(Ref<RemoteNotifications> service, std::string host);

    void setMessageId(const std::string& messageID) { keep("messageID", messageID); }

private:
    void askForToken() override;
    void onToken(Event& granted);
    void onReply(Event& reply);

    Ref<RemoteNotifications> service_;
    std::string host_;
};

} // namespace tv::hub
