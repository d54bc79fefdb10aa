#pragma once

#include "runtime/storage/LocalStore.hpp"

namespace tv::quickwoo {

// The player's profile and progress, and the date at hand.
class QKW_GameVariables {
public:
    // The gender of the dates, which is also the position of their list.
    static constexpr int notChosen = -1;
    static constexpr int female = 0;
    static constexpr int male = 1;

    // Where the bubble stands on the game screen.
    static constexpr int MC_X = 340;
    static constexpr int MC_Y = 320;

    // The date within its list, from 0.
    static inline int currentLevel = 0;
    static inline std::string loseReason;

    // Opens the store, and gives whatever is missing or unusable in it its first-run value.
    static void initSharedData();

    // The setters flush.
    static int gender();
    static void setGender(int gender);
    static void toggleGender() { setGender(1 - gender()); }
    static std::string name();
    static void setName(const std::string& name);

    static bool isUnlocked(int level);
    static bool isLastLevel();
    // Marks the current date as won, opens the next of its list and flushes.
    static void unlockNextLevel();

    // The analytics name of something that happens on the current date: "QKW - Male Win (3)".
    static std::string dateEvent(std::string_view what);

private:
    static LocalStore& store();
    static int entryOf(int level);

    // The store's own lists: the five women, then the five men.
    static inline Value levelCompleted;
    static inline Value levelUnlocked;
};

} // namespace tv::quickwoo
