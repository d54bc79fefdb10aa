#pragma once

#include "runtime/storage/LocalStore.hpp"

namespace tv::tiptoad {

// What the screens share for as long as the module is loaded.
class TPD_GameVariables {
public:
    // The store's own lists, so that a change made here is a change of the store.
    static inline Value levelCompleted;
    static inline Value levelUnlocked;
    static inline LocalStore* sharedObjectData = nullptr;
    // The level being played, from 0.
    static inline unsigned currentLevel = 0;

    // Opens the store, and gives whatever is missing or unusable in it its first-run value.
    static void initSharedData();
    static bool isUnlocked(int level);
    static bool isLastLevel();
    // Marks the current level won, opens the next one and flushes.
    static void unlockNextLevel();
    // "TPD - Win 2" for the current level.
    static std::string levelEvent(std::string_view what);
};

} // namespace tv::tiptoad
