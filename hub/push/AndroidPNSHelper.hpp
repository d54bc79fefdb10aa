#pragma once

#include "hub/push/PNSHelper.hpp"

namespace tv::hub {

// Push registration for Android builds. Its store is "gcmSO".
class AndroidPNSHelper : public PNSHelper {
public:
    static AndroidPNSHelper& getInstance();
    explicit AndroidPNSHelper(Scope& scope) : PNSHelper(scope, "gcmSO", "openUrl") {}

    // Comes before initPNS().
    void configure(Ref<PushClient> client, std::string host, std::string senderId);

    // The token of the registration before, if there was one.
    std::string lastregId;

private:
    void askForToken() override;
    void onPayload(const Value& payload) override;
    void onToken(Event& granted);
    void onOpenedFromNotification(Event& notice);

    Ref<PushClient> client_;
    std::string host_;
    std::string senderId_;
};

} // namespace tv::hub
