#pragma once

#include "runtime/core/Object.hpp"

namespace tv::dozelip {

class GameStage;

// The rules of one frame of the game clip. It is made once that frame shows and dropped when the
// next one does, and all its listeners and timers end with it.
class Screen : public Object {
public:
    explicit Screen(GameStage& game) : game_(game) {}

    // The hub's pause stops frame ticks by itself; this is for timers.
    virtual void timePause(bool /*isPaused*/) {}

protected:
    GameStage& game() const { return game_; }

private:
    GameStage& game_;
};

} // namespace tv::dozelip
