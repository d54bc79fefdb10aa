#include "kit/progress/LossUnlock.hpp"
#include "kit/text/ClockText.hpp"

#include <gtest/gtest.h>
#include <sstream>

namespace tv::kit {
namespace {

using LastLevel = LossUnlock::LastLevel;

// Plays a story on a record of `flags` open levels: "L2" is a loss of level 2, "W2" a win of
// it, which opens level 3, and "N" the Next after a win. Gives the record's flags, a `!` after
// each loss that was the third, and the count that is left.
std::string story(LossUnlock rule, int flags, const std::string& steps) {
    GameObj record{._levelCompleted = firstUnlocked(flags)};
    std::istringstream words(steps);
    std::string told;
    for (std::string word; words >> word;) {
        const int level = word.size() > 1 ? std::stoi(word.substr(1)) : 0;
        if (word[0] == 'L') {
            told += rule.countLoss(record, level) ? "!" : ".";
        } else if (word[0] == 'W') {
            record.unlock(level + 1);
        } else {
            rule.restart();
        }
    }
    for (int level = 1; level <= record.levelCount(); ++level) {
        told += record.isUnlocked(level) ? " 1" : " 0";
    }
    return told + " count " + std::to_string(rule.losses());
}

TEST(LossUnlockTest, TheThirdLossWhereTheWayIsLockedOpensIt) {
    const LossUnlock counted(4, LastLevel::Counted);
    const LossUnlock notCounted(4, LastLevel::NotCounted);
    const struct {
        const LossUnlock& rule;
        int flags;
        const char *steps, *told;
    } cases[] = {
        {notCounted, 4, "L1 L1 L1 L2", "..!. 1 1 0 0 count 1"},
        // One count for all levels: a win left without Next keeps it.
        {notCounted, 4, "L1 L1 W1 L2", "..! 1 1 1 0 count 0"},
        {notCounted, 4, "L1 L1 W1 N L2 L2", ".... 1 1 0 0 count 2"},
        // A loss where the next level is open already does not count.
        {notCounted, 4, "W1 L1 L1 L1 L2", ".... 1 1 0 0 count 1"},
        {notCounted, 4, "W1 W2 W3 L4 L4 L4", "... 1 1 1 1 count 0"},
        // Where the last level counts, its third loss opens nothing and starts again.
        {counted, 4, "W1 W2 W3 L4 L4 L4 L4", "..!. 1 1 1 1 count 1"},
        {counted, 4, "L1 W1 W2 W3 L4 L4", "..! 1 1 1 1 count 0"},
        // A slot after the last level, such as an endless mode, opens like a level.
        {counted, 5, "W1 W2 W3 L4 L4 L4", "..! 1 1 1 1 1 count 0"},
        {counted, 5, "W1 W2 W3 W4 L4 L4 L4", "..! 1 1 1 1 1 count 0"},
    };
    for (const auto& [rule, flags, steps, told] : cases) {
        EXPECT_EQ(story(rule, flags, steps), told) << steps;
    }
}

TEST(ClockTextTest, MinutesAndSecondsOfTwoDigits) {
    const std::pair<int, const char*> cases[] = {
        {0, "00:00"},    {9, "00:09"},     {65, "01:05"}, {150, "02:30"},
        {3599, "59:59"}, {6000, "100:00"}, {-3, "00:00"},
    };
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(clockText(seconds), text);
    }
}

} // namespace
} // namespace tv::kit
