/*
 * Keeps one Progress for the loaded module: open() builds it from the store, and get() hands it
 * out, opening it if need be. Levels come in from 1 and are shifted to list indices from 0. win()
 * changes the lists before it flushes.
 */
#include "chapters/envybird/Progress.hpp"

#include "chapters/envybird/Game.hpp"
#include "kit/progress/CheckedStore.hpp"

#include <memory>

namespace tv::envybird {
namespace {

// The module is loaded afresh for each visit, and this with it.
std::unique_ptr<Progress>& current() {
    static std::unique_ptr<Progress> progress;
    return progress;
}

} // namespace

Progress::Progress(LocalStore& store)
    : store(store),
      levelCompleted(kit::readUnlocks(store, "levelCompleted", Value::list({0, 0, 0}))),
      levelUnlocked(kit::readUnlocks(store, "levelUnlocked", Value::list({1, 0, 0}))) {
    kit::readChecked(store, "stars", Value::list({0, 0, 0}), {0, 3});
    kit::markViewed(store);
}

Progress& Progress::open() {
    // Destroys the former object, so a reference kept from an earlier call is dead after this.
    current().reset(new Progress(LocalStore::open("envybird")));
    return *current();
}

Progress& Progress::get() {
    return current() ? *current() : open();
}

bool Progress::isOpen(int level) const {
    const Value flag = levelUnlocked[level - 1];
    return flag.asBool() || flag.asNumber() != 0;
}

void Progress::win(int level) {
    levelCompleted.set(level - 1, 1);
    // win(2) sets levelCompleted[1] and levelUnlocked[2]; win(3) has no next level to open.
    if (level < levelCount) {
        levelUnlocked.set(level, 1);
    }
    store.flush();
}

} // namespace tv::envybird
