#pragma once

#include "runtime/core/EventDispatcher.hpp"

namespace tv {

// A service that keeps a player's achievements. Its notices come in events of their own.
class GameServices : public EventDispatcher {
public:
    enum class Provider { Android, Apple };
    enum class Environment { Sandbox, Production };

    static constexpr std::string_view initialised = "initialised";
    static constexpr std::string_view signInSucceeded = "signInSucceeded";
    static constexpr std::string_view signInFailed = "signInFailed";
    static constexpr std::string_view signOutSucceeded = "signOutSucceeded";

    virtual bool supports(Provider provider) const = 0;
    virtual void initialise(Provider provider, const std::string& clientId,
                            Environment environment) = 0;

    virtual void signIn() = 0;
    virtual void signOut() = 0;
    virtual bool isSignedIn() const = 0;

    // After a sign-in: from here on, the calls below act on this player's record.
    virtual void registerPlayer() = 0;
    // One that the player has already is no news.
    virtual void unlock(const std::string& id) = 0;
    virtual void showAchievements() = 0;
};

} // namespace tv
