/*
 * Keeps the gender, the name and the two progress lists in one local store, while the current date
 * and the lose reason live in memory only. initSharedData has to run first, since it fills the
 * lists that the other methods index.
 */
#include "chapters/quickwoo/QKW_GameVariables.hpp"

#include "chapters/quickwoo/QKW_GameConstants.hpp"
#include "kit/progress/CheckedStore.hpp"

namespace tv::quickwoo {

LocalStore& QKW_GameVariables::store() {
    return LocalStore::open(QKW_GameConstants::GAME_ID);
}

void QKW_GameVariables::initSharedData() {
    levelCompleted = kit::readChecked(store(), "levelCompleted", Value::repeated(10, 0), {0, 1});
    // The first date of each list, entries 0 and 5, starts open.
    levelUnlocked =
        kit::readUnlocks(store(), "levelUnlocked", Value::list({1, 0, 0, 0, 0, 1, 0, 0, 0, 0}));
    kit::readChecked(store(), "gender", notChosen, {notChosen, male});
    kit::markViewed(store());
}

int QKW_GameVariables::gender() {
    return store().get("gender").asInt(notChosen);
}

void QKW_GameVariables::setGender(int gender) {
    store().set("gender", gender);
    store().flush();
}

std::string QKW_GameVariables::name() {
    return store().get("name").asString();
}

void QKW_GameVariables::setName(const std::string& name) {
    store().set("name", name);
    store().flush();
}

int QKW_GameVariables::entryOf(int level) {
    // Both lists lie in one row of ten: the men's level 2 is entry 2 + 5 * 1 = 7. A gender must
    // have been chosen, as notChosen would give a negative entry.
    return level + QKW_GameConstants::MAX_LEVELS * gender();
}

bool QKW_GameVariables::isUnlocked(int level) {
    return levelUnlocked[entryOf(level)].asInt() == 1;
}

bool QKW_GameVariables::isLastLevel() {
    return currentLevel == QKW_GameConstants::MAX_LEVELS - 1;
}

void QKW_GameVariables::unlockNextLevel() {
    levelCompleted.set(entryOf(currentLevel), 1);
    levelUnlocked.set(entryOf(currentLevel + 1), 1);
    store().flush();
}

std::string QKW_GameVariables::dateEvent(std::string_view what) {
    return (gender() == male ? "QKW - Male " : "QKW - Female ") + std::string(what) + " (" +
           std::to_string(currentLevel + 1) + ")";
}

} // namespace tv::quickwoo
