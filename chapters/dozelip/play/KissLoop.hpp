#pragma once

#include "chapters/dozelip/Screen.hpp"
#include "chapters/dozelip/play/Clock.hpp"
#include "chapters/dozelip/play/Couple.hpp"
#include "chapters/dozelip/play/Lineup.hpp"

namespace tv::dozelip {

// What a level and an endless run have in common: the couple, the watchers, a clock, and a step
// on every frame tick.
class KissLoop : public Screen {
public:
    void timePause(bool isPaused) override { clock().timePause(isPaused); }

protected:
    explicit KissLoop(GameStage& game);

    // One frame tick, from the one on which the couple can first be made to kiss.
    virtual void gameFn() = 0;
    // One second of the clock.
    virtual void notifier() = 0;

    // Startles the couple, stops the clock and breaks that life's icon, if there is one.
    void showCatch(int life);
    void showTime(int seconds);

    Couple& couple() { return couple_; }
    Lineup& lineup() { return lineup_; }
    Clock& clock() { return clock_; }

private:
    void startGameEnterFrame();

    Couple couple_;
    Lineup lineup_;
    Clock clock_;
    int ticks_ = 0;
};

} // namespace tv::dozelip
