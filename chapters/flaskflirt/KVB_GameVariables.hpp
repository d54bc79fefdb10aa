#pragma once

#include "runtime/storage/LocalStore.hpp"

namespace tv::flaskflirt {

// What the screens share while the module is loaded, and the progress store "Flaskflirt".
class KVB_GameVariables {
public:
    // The level on show, from 0.
    static inline unsigned currentLevel = 0;
    // The store's own lists of four flags, 1 or 0.
    static inline Value levelCompleted;
    static inline Value levelUnlocked;

    // Opens the store, writing its defaults on the first run and mending what is damaged.
    static void initSharedData();
    static LocalStore& store();
    static bool isUnlocked(unsigned level);
    // Marks the level done and the next open, and flushes.
    static void recordWin(unsigned level);
};

} // namespace tv::flaskflirt
