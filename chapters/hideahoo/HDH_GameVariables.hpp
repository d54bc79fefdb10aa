#pragma once

#include "runtime/storage/LocalStore.hpp"

#include <array>

namespace tv::hideahoo {

// What the screens share while the module is loaded, and the progress store "starData".
class HDH_GameVariables {
public:
    static constexpr std::string_view STAR_DATA = "starData";
    static constexpr unsigned _totalLevels = 4;

    // The id found in the last pick; the level's star until a pick is made.
    static inline unsigned _showSelectedChar = 0;
    static inline unsigned _currentLevel = 1;
    // Per level: the whole seconds on the guess clock at the last pick.
    static inline std::array<int, _totalLevels> _levelBonus{};
    static inline unsigned _levelScore = 0;

    // Opens the store, mends or makes its levels, and clears the game-over flag.
    static void getSharedData();
    static LocalStore& starData();

    // Levels count from 1.
    static bool isLocked(int level);
    static int stars(int level);
    // In memory only; the next flush writes it.
    static void unlock(int level);
    // Keeps the better result and flushes; false if the stored one was as good.
    static bool raiseStars(int level, int stars);

    static bool lostSinceStart();
    static void markLost();

private:
    static Value levelRecord(int level);
};

// Three stars for a pick within 3 seconds, two within 5, one after that.
int starsForPickAt(int seconds);

} // namespace tv::hideahoo
