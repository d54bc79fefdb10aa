/*
 * Keeps the player's achievements in a local store and passes them to a game service. The store
 * comes first: an unlock is recorded there even while signed out, and each sign-in sends all
 * earned entries again. Calls must run in the order configure, then init, then the rest, because
 * configure creates the handler and init sets the platform that ids are looked up by.
 */
#include "hub/achievement/AchievementManager.hpp"

#include "hub/achievement/AndroidACH.hpp"
#include "runtime/core/Context.hpp"

#include <algorithm>

namespace tv::hub {
namespace {

constexpr std::string_view dataKey = "_achievementData";

} // namespace

AchievementManager& AchievementManager::getInstance() {
    return appScope().attachment<AchievementManager>();
}

AchievementManager::AchievementManager(Scope& scope)
    : EventDispatcher(scope), _achievementSharedData(LocalStore::open("achievements")) {}

void AchievementManager::configure(PackageObject& package, Ref<GameServices> client,
                                   std::string clientId) {
    // Only the address is kept, so the package must outlive its use here, which comes at each
    // sign-in.
    package_ = &package;
    _achHandler = make<AndroidACH>(std::move(client), std::move(clientId));
}

void AchievementManager::init(const std::string& platform) {
    _platform = platform;
    // Comes before the sign-in, whose success reads the stored list.
    repairStore();
    signIn();
}

std::vector<Value> AchievementManager::entries() const {
    return _achievementSharedData.get(dataKey).items();
}

std::string AchievementManager::idOf(const Value& entry) const {
    return entry[AchievementRecord::idFieldOf(_platform)].asString();
}

// Entry by entry: a list of an older version is shorter, and one may hold junk, but what the
// player has earned in a sound entry stays earned. Only Android's ids tell all records apart. A
// list that is whole is left as it is.
void AchievementManager::repairStore() {
    // Say the old list has two entries, the first one earned, and there are three records now: the
    // new list has three entries with unlock true, false and false. The result follows the order
    // of achievementRecords().
    const std::vector<Value> old = entries();
    const Value list = Value::list();
    for (const AchievementRecord& record : achievementRecords()) {
        const bool earned = std::ranges::any_of(old, [&](const Value& entry) {
            return entry["android"].asString() == record.android && entry["unlock"].asBool();
        });
        list.push(Value::record({{"android", record.android},
                                 {"ios", record.ios},
                                 {"amazon", record.amazon},
                                 {"unlock", earned},
                                 {"name", record.name}}));
    }
    // Comparing the JSON text avoids writing to the store when nothing has changed.
    if (list.toJson() != _achievementSharedData.get(dataKey).toJson()) {
        _achievementSharedData.set(dataKey, list);
        _achievementSharedData.flush();
    }
}

void AchievementManager::unlock(const AchievementRecord& record) {
    const std::string& id = record.idOn(_platform);
    const std::vector<Value> stored = entries();
    const auto entry = std::ranges::find(stored, id, [this](const Value& v) { return idOf(v); });
    // Ends here for an id that is not in the list and for an achievement already earned, so a
    // repeated unlock is neither sent nor traced again.
    if (entry == stored.end() || (*entry)["unlock"].asBool()) {
        return;
    }
    // The handler ignores this while signed out. The mark set next is what lets checkOffline_Send
    // deliver it later.
    _achHandler->unlock(id);
    entry->set("unlock", true);
    _achievementSharedData.flush();
    // The position in the stored list serves as the index of the name, which works because
    // repairStore keeps the records' order.
    context().trace("achievement", achievementName(entry - stored.begin()));
}

// Sends every earned entry, including those sent before, since the store does not note what has
// been delivered.
void AchievementManager::checkOffline_Send() {
    for (const Value& entry : entries()) {
        if (entry["unlock"].asBool()) {
            _achHandler->unlock(idOf(entry));
        }
    }
}

void AchievementManager::showAchievement() {
    if (_achHandler->isSignedIn()) {
        _achHandler->showAchievement();
        return;
    }
    // Remembers the wish across the sign-in; onSignedIn then opens the screen.
    _showAchievementAfterInit = true;
    // Listens before signing in, so an answer given inside the call is not missed.
    awaitSignIn();
    _achHandler->signIn();
}

void AchievementManager::signIn() {
    awaitSignIn();
    _achHandler->init();
}

void AchievementManager::awaitSignIn() {
    _achHandler->on(AchievementEvent::ACH_INIT_SUCCESS, this, &AchievementManager::onSignedIn);
    _achHandler->on(AchievementEvent::ACH_INIT_FAIL, this, &AchievementManager::stopAwaitingSignIn);
}

void AchievementManager::stopAwaitingSignIn() {
    _achHandler->off(AchievementEvent::ACH_INIT_SUCCESS, this);
    _achHandler->off(AchievementEvent::ACH_INIT_FAIL, this);
}

void AchievementManager::onSignedIn() {
    // Both listeners go whichever answer comes, so each attempt is handled once and the next one
    // attaches them anew.
    stopAwaitingSignIn();
    AchievementEvent signedIn(AchievementEvent::ACH_INIT_SUCCESS);
    dispatchEvent(signedIn);
    checkOffline_Send();
    package_->logEvent("Google Sign In");
    // Clears the flag while reading it, so a later sign-in does not open the screen unasked.
    if (std::exchange(_showAchievementAfterInit, false)) {
        showAchievement();
    }
}

void AchievementManager::signOut() {
    // Attached before the call for the same reason as in a sign-in, and removed once the answer
    // has come.
    _achHandler->on(AchievementEvent::ACH_SIGN_OUT, this, &AchievementManager::onSignedOut);
    _achHandler->signOut();
}

void AchievementManager::onSignedOut() {
    _achHandler->off(AchievementEvent::ACH_SIGN_OUT, this);
    AchievementEvent signedOut(AchievementEvent::ACH_SIGN_OUT);
    dispatchEvent(signedOut);
}

} // namespace tv::hub
