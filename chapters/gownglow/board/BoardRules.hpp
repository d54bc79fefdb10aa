#pragma once

#include <functional>
#include <vector>

namespace tv::gownglow {

// What sets one board apart from the others.
struct BoardLevel {
    int cards;
    int layoutGroup;
    int layouts;
    // Face f of this level is card frame f + 2 + faceOffset.
    int faceOffset;

    int pairs() const { return cards / 2; }
    int firstLayoutFrame() const { return 1 + (layoutGroup - 1) * 10; }
};

// Levels 1 to 6.
const BoardLevel& boardLevel(int level);

namespace board {
constexpr double pairPoints = 500;
constexpr double missPoints = 0;
constexpr int levelSeconds = 60;
constexpr double bonusPerSecond = 10;
constexpr double comboFactor = 10;
constexpr int topCombo = 4;
constexpr double pairDelayMs = 700;
constexpr double tickMs = 1000;
constexpr int timerBarFrames = 100;
} // namespace board

// A whole number from low to high, both included: the runtime's chance, or a test's.
using Dice = std::function<int(int low, int high)>;
Dice runtimeDice();

// The layout frame that a board goes to, given the one used last (0 before the first board):
// a fresh draw that differs from the last where a second draw allows it.
int chooseLayout(const BoardLevel& level, int lastLayout, const Dice& dice = runtimeDice());
// Each face index twice, in the order the cards c0, c1, ... take them.
std::vector<int> deal(const BoardLevel& level, const Dice& dice = runtimeDice());
// The timer bar's frame after so many counted seconds.
int timerBarFrame(int seconds);

// The score of one board: pairs, the chain of pairs that the combo meter pays, the time bonus.
class BoardScore {
public:
    explicit BoardScore(double& score) : score_(score) {}

    void pairFound();
    // The combo meter ran out: the chain is paid and starts again.
    void comboEnded();
    // The last pair is gone: the open chain is paid, then the seconds left.
    void cleared(int secondsLeft);

    int trackCombos() const { return trackCombos_; }
    int comboNumber() const { return comboNumber_; }
    double totalComboPoints() const { return totalComboPoints_; }
    double timeBonus() const { return timeBonus_; }
    double score() const { return score_; }

private:
    void payChain();

    double& score_;
    int trackCombos_ = 0;
    int comboNumber_ = 0;
    double totalComboPoints_ = 0;
    double timeBonus_ = 0;
};

} // namespace tv::gownglow
