/*
 * Takes a GameServices client from start-up to a signed-in player and passes achievement calls on
 * to it. init() starts the one provider, onInitialised() then signs in, and onSignedIn() announces
 * success. Unlocking and showing do nothing while signed out.
 */
#include "hub/achievement/AndroidACH.hpp"

namespace tv::hub {

void AndroidACH::init() {
    using enum GameServices::Provider;
    // Subscribed before initialise(), so that a client that answers during the call is still
    // heard.
    client_->on(GameServices::initialised, this, &AndroidACH::onInitialised);
    if (client_->supports(Android)) {
        client_->initialise(Android, clientId_, GameServices::Environment::Sandbox);
    } else if (client_->supports(Apple)) {
        client_->initialise(Apple, "", GameServices::Environment::Sandbox);
    }
}

void AndroidACH::onInitialised() {
    client_->on(GameServices::signInSucceeded, this, &AndroidACH::onSignedIn);
    client_->on(GameServices::signInFailed, this, &AndroidACH::onSignInFailed);
    client_->on(GameServices::signOutSucceeded, this, &AndroidACH::onSignedOut);
    signIn();
}

void AndroidACH::signIn() {
    if (!isSignedIn()) {
        client_->signIn();
    }
}

void AndroidACH::onSignedIn() {
    // The player is registered before the announcement, since its listeners may start unlocking at
    // once.
    client_->registerPlayer();
    announce(AchievementEvent::ACH_INIT_SUCCESS);
}

void AndroidACH::unlock(const std::string& achievementId) {
    if (isSignedIn()) {
        client_->unlock(achievementId);
        announce(AchievementEvent::ACH_UNLOCK_SUCCESS, achievementId);
    }
}

void AndroidACH::showAchievement() {
    if (isSignedIn()) {
        client_->showAchievements();
    }
}

} // namespace tv::hub
