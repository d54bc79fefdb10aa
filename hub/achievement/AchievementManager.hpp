#pragma once

#include "contract/PackageObject.hpp"
#include "hub/achievement/ACHHandler.hpp"
#include "hub/achievement/AchievementRecord.hpp"
#include "runtime/services/GameServices.hpp"
#include "runtime/storage/LocalStore.hpp"

namespace tv::hub {

// Keeps unlocks in the "achievements" store, and hands them to the game service whenever it is
// signed in. It announces ACH_INIT_SUCCESS and ACH_SIGN_OUT.
class AchievementManager : public EventDispatcher {
public:
    static constexpr int _totalAchievements = 51;

    static AchievementManager& getInstance();
    explicit AchievementManager(Scope& scope);

    // Comes before init().
    void configure(PackageObject& package, Ref<GameServices> client, std::string clientId);
    void init(const std::string& platform);

    void unlock(const AchievementRecord& record);
    // Signs in first, if need be.
    void showAchievement();
    // Hands over everything that has ever been unlocked here.
    void checkOffline_Send();
    void signIn();
    void signOut();

private:
    std::vector<Value> entries() const;
    std::string idOf(const Value& entry) const;
    void repairStore();
    void awaitSignIn();
    void stopAwaitingSignIn();
    void onSignedIn();
    void onSignedOut();

    PackageObject* package_ = nullptr;
    std::string _platform;
    Ref<ACHHandler> _achHandler;
    bool _showAchievementAfterInit = false;
    LocalStore& _achievementSharedData;
};

} // namespace tv::hub
