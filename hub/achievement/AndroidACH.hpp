/*
 * Adapts a GameServices client to the ACHHandler interface: calls go down to the client, and its
 * sign-in and sign-out events come back as AchievementEvents.
 */
#pragma once

#include "hub/achievement/ACHHandler.hpp"
#include "runtime/services/GameServices.hpp"

namespace tv::hub {

// The handler over a GameServices client, of whichever provider the device has.
class AndroidACH : public ACHHandler {
public:
    AndroidACH(Ref<GameServices> client, std::string clientId)
        : client_(std::move(client)), clientId_(std::move(clientId)) {}

    void init() override;
    void signOut() override { client_->signOut(); }
    void signIn() override;
    void unlock(const std::string& achievementId) override;
    void showAchievement() override;
    // Asked of the client each time; no copy is kept here that could fall out of step with it.
    bool isSignedIn() const override { return client_->isSignedIn(); }

private:
    void onInitialised();
    void onSignedIn();
    void onSignInFailed() { announce(AchievementEvent::ACH_INIT_FAIL); }
    void onSignedOut() { announce(AchievementEvent::ACH_SIGN_OUT); }

    Ref<GameServices> client_;
    std::string clientId_;
};

} // namespace tv::hub
