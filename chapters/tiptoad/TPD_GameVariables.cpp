/*
 * Progress lives in two lists read from the local store, one for levels won and one for levels
 * open. initSharedData must run before anything else here that touches them, since the store
 * pointer is null and the lists are unset until then.
 */
#include "chapters/tiptoad/TPD_GameVariables.hpp"

#include "chapters/tiptoad/TPD_GameConstants.hpp"
#include "kit/progress/CheckedStore.hpp"

namespace tv::tiptoad {

void TPD_GameVariables::initSharedData() {
    LocalStore& store = LocalStore::open(TPD_GameConstants::GAME_ID);
    sharedObjectData = &store;
    levelCompleted = kit::readChecked(store, "levelCompleted",
                                      Value::repeated(TPD_GameConstants::MAX_LEVELS, 0), {0, 1});
    // On a first run only level 0 is open.
    levelUnlocked = kit::readUnlocks(store, "levelUnlocked", Value::list({1, 0, 0}));
    kit::markViewed(store);
}

bool TPD_GameVariables::isUnlocked(int level) {
    return levelUnlocked[level].asInt() == 1;
}

bool TPD_GameVariables::isLastLevel() {
    // Levels count from 0, so with three of them currentLevel 2 is the last: 2 + 1 >= 3.
    return currentLevel + 1 >= TPD_GameConstants::MAX_LEVELS;
}

void TPD_GameVariables::unlockNextLevel() {
    levelCompleted.set(static_cast<int>(currentLevel), 1);
    levelUnlocked.set(static_cast<int>(currentLevel) + 1, 1);
    sharedObjectData->flush();
}

std::string TPD_GameVariables::levelEvent(std::string_view what) {
    return "TPD - " + std::string(what) + " " + std::to_string(currentLevel + 1);
}

} // namespace tv::tiptoad
