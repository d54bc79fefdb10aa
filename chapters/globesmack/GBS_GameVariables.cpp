#include "chapters/globesmack/GBS_GameVariables.hpp"

#include "chapters/globesmack/GBS_GameConstants.hpp"
#include "kit/progress/CheckedStore.hpp"

namespace tv::globesmack {

LocalStore& GBS_GameVariables::store() {
    return LocalStore::open(GBS_GameConstants::GAME_ID);
}

void GBS_GameVariables::initSharedData() {
    constexpr int levels = GBS_GameConstants::MAX_LEVELS;
    levelCompleted =
        kit::readChecked(store(), "levelCompleted", Value::repeated(levels, 0), {0, 1});
    levelUnlocked = kit::readUnlocks(store(), "levelUnlocked", Value::list({1, 0, 0, 0, 0}));
    starList = kit::readChecked(store(), "stars", Value::repeated(levels, 0), {0, 3});
    kit::markViewed(store());
}

bool GBS_GameVariables::isUnlocked(int level) {
    return levelUnlocked[level].asInt() != 0;
}

int GBS_GameVariables::stars(int level) {
    return starList[level].asInt();
}

int GBS_GameVariables::totalStars() {
    int sum = 0;
    for (int level = 0; level < GBS_GameConstants::MAX_LEVELS; ++level) {
        sum += stars(level);
    }
    return sum;
}

bool GBS_GameVariables::isLastLevel() {
    return currentLevel == GBS_GameConstants::MAX_LEVELS - 1;
}

// The best stars are written before the flush, so that a game that dies at once keeps them. The
// last level has no next one, and is not marked completed.
void GBS_GameVariables::recordWin(int stars) {
    if (!isLastLevel()) {
        levelUnlocked.set(currentLevel + 1, 1);
        levelCompleted.set(currentLevel, 1);
    }
    if (starList[currentLevel].asInt() < stars) {
        starList.set(currentLevel, stars);
    }
    store().flush();
}

std::string GBS_GameVariables::levelEvent(std::string_view what) {
    return "GBS - " + std::string(what) + " (" + std::to_string(currentLevel + 1) + ")";
}

} // namespace tv::globesmack
