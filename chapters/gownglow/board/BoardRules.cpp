/*
 * Holds the rules of a memory board apart from its clips: the level table, the draws for layout
 * and cards, the timer bar's frame and the score. The draws take a Dice, so a test can fix their
 * outcome. BoardScore adds to a number it holds by reference, so that number must outlive it.
 */
#include "chapters/gownglow/board/BoardRules.hpp"

#include "runtime/core/Random.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace tv::gownglow {
namespace {

// Each offset is the one before plus that level's pairs, so no two levels share a face: level 2
// has 7 pairs from offset 5, and level 3 starts at 12.
constexpr std::array<BoardLevel, 6> levels{{
    {10, 1, 3, 0},
    {14, 2, 4, 5},
    {14, 2, 4, 12},
    {18, 3, 6, 19},
    {18, 3, 6, 28},
    {18, 3, 6, 37},
}};

int drawLayout(const BoardLevel& level, const Dice& dice) {
    return level.firstLayoutFrame() + dice(0, level.layouts - 1);
}

} // namespace

Dice runtimeDice() {
    return [](int low, int high) { return randomInt(low, high); };
}

const BoardLevel& boardLevel(int level) {
    return levels.at(static_cast<std::size_t>(std::clamp(level, 1, 6) - 1));
}

int chooseLayout(const BoardLevel& level, int lastLayout, const Dice& dice) {
    const int first = drawLayout(level, dice);
    if (lastLayout == 0 || lastLayout == first) {
        return drawLayout(level, dice);
    }
    return first;
}

std::vector<int> deal(const BoardLevel& level, const Dice& dice) {
    std::vector<int> pile;
    for (int face = 0; face < level.pairs(); ++face) {
        pile.push_back(face);
        pile.push_back(face);
    }
    std::vector<int> dealt;
    while (!pile.empty()) {
        // Taking a random card out of the shrinking pile keeps each face at exactly two cards.
        const auto at = pile.begin() + dice(0, static_cast<int>(pile.size()) - 1);
        dealt.push_back(*at);
        pile.erase(at);
    }
    return dealt;
}

int timerBarFrame(int seconds) {
    // 30 seconds give frame 50; 0 seconds are lifted to frame 1, and 61 seconds are held at frame
    // 100.
    const int frame = static_cast<int>(
        std::lround(static_cast<double>(seconds) * board::timerBarFrames / board::levelSeconds));
    return std::clamp(frame, 1, board::timerBarFrames);
}

void BoardScore::pairFound() {
    ++trackCombos_;
    comboNumber_ = std::min(comboNumber_ + 1, board::topCombo);
    score_ += board::pairPoints;
}

void BoardScore::payChain() {
    // The chain pays its square times ten: 10 for one pair, 90 for three. Unlike the combo number,
    // the chain's length has no cap.
    totalComboPoints_ = trackCombos_ * trackCombos_ * board::comboFactor;
    score_ += totalComboPoints_;
}

void BoardScore::comboEnded() {
    comboNumber_ = 0;
    // Paid before the count goes back to zero, or the chain would be worth nothing.
    payChain();
    trackCombos_ = 0;
}

void BoardScore::cleared(int secondsLeft) {
    payChain();
    timeBonus_ = secondsLeft * board::bonusPerSecond;
    score_ += timeBonus_;
}

} // namespace tv::gownglow
