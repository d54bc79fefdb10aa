#pragma once

#include "chapters/dozelip/play/Watcher.hpp"

#include <vector>

namespace tv::dozelip {

// A location's watchers. They come on stage one at a time, in rounds in which each has one turn.
class Lineup {
public:
    Lineup(MovieClip& game, const Level& level);
    Lineup(const Lineup&) = delete;
    Lineup& operator=(const Lineup&) = delete;

    // One tick. Gives the watcher who has caught the couple in it, or null.
    const Watcher* step(bool coupleIsKissing);
    bool stageIsClear() const { return selectedEnemy_ == nullptr; }
    // After the catch pause.
    void moveOn();
    // Every window opens at once.
    void allCatch();
    // The onlookers come to their windows so many frames sooner.
    void hurry(int frames);

private:
    void bringOnNext();
    void shuffleEnemyLineup();

    std::vector<Onlooker> onlookers_;
    PasserBy passerBy_;
    std::vector<Watcher*> originalEnemyArray_;
    std::vector<Watcher*> currentEnemyArray_; // Its last entry comes next.
    Watcher* selectedEnemy_ = nullptr;
    int enemyTimer_;
    int vipLadyTurns_ = 2;
};

} // namespace tv::dozelip
