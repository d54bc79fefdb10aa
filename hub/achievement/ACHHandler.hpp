#pragma once

#include "runtime/core/EventDispatcher.hpp"

namespace tv::hub {

struct AchievementEvent : Event {
    static constexpr std::string_view ACH_INIT_SUCCESS = "ACHInitSuccess";
    static constexpr std::string_view ACH_INIT_FAIL = "ACHInitFail";
    // Its data is the id that has been handed to the client.
    static constexpr std::string_view ACH_UNLOCK_SUCCESS = "ACHUnlockSuccess";
    static constexpr std::string_view ACH_SIGN_OUT = "achSignOut";
    // For a handler whose service says so; AndroidACH's does not.
    static constexpr std::string_view ACH_UNLOCK_FAIL = "ACHUnlockFail";
    static constexpr std::string_view ACH_UNLOCK_FAILDED = "achUnlockFailded";

    explicit AchievementEvent(std::string_view type, std::string data = {})
        : Event(type), data(std::move(data)) {}

    std::string data;
};

// What the achievement manager needs of a game service. It sends AchievementEvents.
class ACHHandler : public EventDispatcher {
public:
    // Starts the client, and signs in.
    virtual void init() = 0;
    virtual void signOut() = 0;
    virtual void signIn() = 0;
    // These two do nothing while signed out.
    virtual void unlock(const std::string& achievementId) = 0;
    virtual void showAchievement() = 0;
    virtual bool isSignedIn() const = 0;

protected:
    void announce(std::string_view type, std::string data = {}) {
        AchievementEvent event(type, std::move(data));
        dispatchEvent(event);
    }
};

} // namespace tv::hub
