#pragma once

#include "platform/services/OverlayViews.hpp"
#include "platform/services/games/Achievement.hpp"
#include "runtime/net/ConnectivityMonitor.hpp"
#include "runtime/services/GameServices.hpp"

#include <deque>

namespace tv {

class LocalStore;

// A game service with one player, whose record is the "gameServices" store. There is no account:
// a sign-in succeeds whenever the app is online.
class LocalGameServices : public GameServices {
public:
    LocalGameServices(Ref<OverlayViews> views, std::vector<Achievement> achievements);

    bool supports(Provider provider) const override { return provider == Provider::Android; }
    void initialise(Provider provider, const std::string& clientId,
                    Environment environment) override;

    void signIn() override { monitor_.probe(); }
    void signOut() override;
    bool isSignedIn() const override { return signedIn_; }

    void registerPlayer() override;
    void unlock(const std::string& id) override;
    void showAchievements() override;

private:
    void onProbed();
    void showNextNotice();

    Ref<OverlayViews> views_;
    std::vector<Achievement> achievements_;
    ConnectivityMonitor monitor_;
    bool signedIn_ = false;
    // Null until the player is registered.
    LocalStore* record_ = nullptr;
    Weak<FullScreenView> screen_;
    // The first is on show.
    std::deque<Achievement> news_;
};

} // namespace tv
