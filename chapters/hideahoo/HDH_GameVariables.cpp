/*
 * Keeps level progress in a local store: a lock and a star count for each level, and a flag for a
 * lost game. getSharedData has to run first, since the other methods read the "levels" and "lose"
 * entries that it prepares.
 */
#include "chapters/hideahoo/HDH_GameVariables.hpp"

#include "kit/progress/CheckedStore.hpp"

namespace tv::hideahoo {
namespace {

Value defaultLevels() {
    std::vector<Value> levels;
    for (unsigned level = 1; level <= HDH_GameVariables::_totalLevels; ++level) {
        levels.push_back(Value::record({{"lock", level != 1}, {"stars", 0}}));
    }
    return Value::listOf(levels);
}

} // namespace

LocalStore& HDH_GameVariables::starData() {
    return LocalStore::open(STAR_DATA);
}

void HDH_GameVariables::getSharedData() {
    const Value levels = kit::readChecked(starData(), "levels", defaultLevels(), {0, 3});
    // The first level is always open.
    levels[0].set("lock", false);
    starData().set("lose", false);
    starData().flush();
}

// Level 1 is entry 0, so level must lie from 1 to _totalLevels. The setters write through the
// returned Value, which therefore has to refer to the stored record.
Value HDH_GameVariables::levelRecord(int level) {
    return starData().get("levels")[level - 1];
}

bool HDH_GameVariables::isLocked(int level) {
    return levelRecord(level)["lock"].asBool();
}

int HDH_GameVariables::stars(int level) {
    return levelRecord(level)["stars"].asInt();
}

void HDH_GameVariables::unlock(int level) {
    levelRecord(level).set("lock", false);
}

bool HDH_GameVariables::raiseStars(int level, int stars) {
    // The class name is needed because the parameter stars hides the method. With 2 stored, a new
    // 2 returns false and a 3 is written.
    if (HDH_GameVariables::stars(level) >= stars) {
        return false;
    }
    levelRecord(level).set("stars", stars);
    starData().flush();
    return true;
}

bool HDH_GameVariables::lostSinceStart() {
    return starData().get("lose").asBool();
}

void HDH_GameVariables::markLost() {
    starData().set("lose", true);
    starData().flush();
}

int starsForPickAt(int seconds) {
    // Whole seconds are compared, so a pick at 2.9 seconds counts as 2 and earns three stars;
    // counts of 3 and 4 earn two, and 5 earns one.
    return seconds < 3 ? 3 : seconds < 5 ? 2 : 1;
}

} // namespace tv::hideahoo
