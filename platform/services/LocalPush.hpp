#pragma once

#include "runtime/services/Push.hpp"

namespace tv {

// Both give the token of this data folder, made up on first use and kept in the "localPush" store.
// The only notifications that reach a desktop are the invocations on its command line.

class LocalPushClient : public PushClient {
public:
    void registerForNotifications(const std::string& senderId) override;

private:
    void onInvoke(Event& event);
};

class LocalRemoteNotifications : public RemoteNotifications {
public:
    // A window has no icon to put a badge on.
    bool supports(Style style) const override { return style != Style::Badge; }
    void subscribe(const std::vector<Style>& preferredStyles) override;
};

} // namespace tv
