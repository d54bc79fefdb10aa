#pragma once

#include "runtime/storage/LocalStore.hpp"

#include <array>

namespace tv::kit {

// The default unlock flags of so many levels: only the first is open.
Value firstUnlocked(int levels);

// A timeline chapter's configuration record, written with its defaults:
//
//     {._orvGameId = "1272",
//      ._levelCompleted = firstUnlocked(3),
//      ._levelScore = Value::repeated(3, 0),
//      ._bestScore = Value::repeated(3, 5000)}
//
// What is left out is not stored. After the set-up its lists are the store's own lists; single
// values reach the store with the next flush.
struct GameObj {
    enum class PushKeys { None, Fixed, ReadBack };

    // The name of the progress store.
    std::string _orvGameId;
    // Whether each level is open; the name is the stored key's.
    Value _levelCompleted;
    // The best score reached in each level, and the score that counts as 100 percent.
    Value _levelScore;
    Value _bestScore;
    Value _currentScore;
    // From 0 to 3 for each level; stored only under a starsKey.
    Value _stars;
    std::string starsKey;
    Value _endlessScore;
    Value _bestTIME;
    // The level last chosen on the level select; never stored.
    int currentLevel = 0;

    PushKeys pushKeys = PushKeys::None;
    Value pushNotificationId = "1";
    Value pushNotificationShown = true;
    Value pushNotificationNum = "1";

    // Web pages that the game-over overlay links to.
    std::array<std::string, 3> _loseThumbClick;
    std::array<std::string, 3> _winThumbClick;
    std::string _logoClick;

    // Levels count from 1. One beyond the table is locked, and stays so.
    int levelCount() const { return _levelCompleted.size(); }
    bool isUnlocked(int level) const { return _levelCompleted[level - 1].asBool(); }
    void unlock(int level);

    // Takes over what is valid in the store, and puts the defaults there for the rest.
    void readFrom(LocalStore& store);
    void writeTo(LocalStore& store);
};

} // namespace tv::kit
