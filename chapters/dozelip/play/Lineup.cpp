/*
 * Counts down the gap between watchers, brings on the next one and passes each tick to it until it
 * has left. A round is a shuffled copy of the watchers, used up from the back; once it is empty
 * the next one is shuffled at once.
 */
#include "chapters/dozelip/play/Lineup.hpp"

namespace tv::dozelip {
namespace {

// Ticks from one watcher's leaving to the next one's coming.
int drawGap() {
    constexpr int enemyTimerInit = 100;
    // Gives 101 to 150 ticks.
    return enemyTimerInit + randomInt(1, 50);
}

} // namespace

Lineup::Lineup(MovieClip& game, const Level& level)
    : passerBy_(game, level), enemyTimer_(drawGap()) {
    for (int number = 1; number <= level.totalEnemies(); ++number) {
        onlookers_.emplace_back(game, number, level.shouts[number - 1]);
    }
    // Pointers are taken only now that onlookers_ is full, since a growing vector would move its
    // elements.
    for (Onlooker& onlooker : onlookers_) {
        originalEnemyArray_.push_back(&onlooker);
    }
    originalEnemyArray_.push_back(&passerBy_);
    shuffleEnemyLineup();
}

const Watcher* Lineup::step(bool coupleIsKissing) {
    if (stageIsClear()) {
        if (--enemyTimer_ <= 0) {
            enemyTimer_ = drawGap();
            bringOnNext();
        }
        return nullptr;
    }
    const Watcher::Step step = selectedEnemy_->step(coupleIsKissing);
    if (step == Watcher::Step::HasLeft) {
        selectedEnemy_ = nullptr;
    }
    return step == Watcher::Step::Catches ? selectedEnemy_ : nullptr;
}

void Lineup::moveOn() {
    // Must not be called on a clear stage, where selectedEnemy_ is null.
    selectedEnemy_->moveOn();
}

void Lineup::allCatch() {
    for (Onlooker& onlooker : onlookers_) {
        onlooker.setState(Onlooker::State::Caught);
    }
}

void Lineup::hurry(int frames) {
    for (Onlooker& onlooker : onlookers_) {
        onlooker.hurry(frames);
    }
}

void Lineup::bringOnNext() {
    selectedEnemy_ = currentEnemyArray_.back();
    currentEnemyArray_.pop_back();
    if (selectedEnemy_ == &passerBy_) {
        // Counted before the reshuffle below: she has a turn in each of the first two rounds, and
        // the third is dealt without her.
        --vipLadyTurns_;
    }
    selectedEnemy_->enter();
    if (currentEnemyArray_.empty()) {
        shuffleEnemyLineup();
    }
}

void Lineup::shuffleEnemyLineup() {
    const int last = static_cast<int>(originalEnemyArray_.size()) - 1;
    for (Watcher*& entry : originalEnemyArray_) {
        std::swap(entry, originalEnemyArray_[randomInt(0, last)]);
    }
    currentEnemyArray_ = originalEnemyArray_;
    if (vipLadyTurns_ == 0) {
        std::erase(currentEnemyArray_, &passerBy_);
    }
}

} // namespace tv::dozelip
