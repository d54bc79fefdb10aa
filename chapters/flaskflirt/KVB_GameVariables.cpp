/*
 * Loads the two flag lists from the store into static values, so initSharedData() must run before
 * isUnlocked() or recordWin() uses them.
 */
#include "chapters/flaskflirt/KVB_GameVariables.hpp"

#include "chapters/flaskflirt/KVB_GameConstants.hpp"
#include "kit/progress/CheckedStore.hpp"

namespace tv::flaskflirt {

LocalStore& KVB_GameVariables::store() {
    return LocalStore::open(KVB_GameConstants::GAME_ID);
}

void KVB_GameVariables::initSharedData() {
    LocalStore& data = store();
    levelCompleted = kit::readChecked(data, "levelCompleted", Value::list({0, 0, 0, 0}), {0, 1});
    levelUnlocked = kit::readUnlocks(data, "levelUnlocked", Value::list({1, 0, 0, 0}));
    if (!kit::wasViewed(data)) {
        kit::markViewed(data);
    }
}

bool KVB_GameVariables::isUnlocked(unsigned level) {
    return levelUnlocked[static_cast<int>(level)].asInt() != 0;
}

// Meant for levels 0 to 2: a win on 2 sets levelCompleted[2] and levelUnlocked[3], the last of the
// four entries.
void KVB_GameVariables::recordWin(unsigned level) {
    levelCompleted.set(static_cast<int>(level), 1);
    levelUnlocked.set(static_cast<int>(level) + 1, 1);
    store().flush();
}

} // namespace tv::flaskflirt
