#pragma once

#include "runtime/storage/LocalStore.hpp"

namespace tv::globesmack {

// The progress that outlives a level: the level at hand and the store's three lists.
class GBS_GameVariables {
public:
    // From 0.
    static inline int currentLevel = 0;
    // Of the level just won, 0 to 3.
    static inline int currentLevelStars = 0;

    // Opens the store, and gives whatever is missing or unusable in it its first-run value.
    static void initSharedData();

    static bool isUnlocked(int level);
    static int stars(int level);
    static int totalStars();
    static bool isLastLevel();
    // Marks the current level won with these stars, opens the next one and flushes.
    static void recordWin(int stars);

    // "GBS - Win (3)" for the current level.
    static std::string levelEvent(std::string_view what);

private:
    static LocalStore& store();

    // The store's own lists.
    static inline Value levelCompleted;
    static inline Value levelUnlocked;
    static inline Value starList;
};

} // namespace tv::globesmack
