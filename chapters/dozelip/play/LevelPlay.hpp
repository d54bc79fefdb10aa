#pragma once

#include "chapters/dozelip/Outcome.hpp"
#include "chapters/dozelip/events/TimedEvent.hpp"
#include "chapters/dozelip/play/KissLoop.hpp"

namespace tv::dozelip {

// One of the four levels: fill the passion meter before the clock or the lives run out.
class LevelPlay : public KissLoop {
public:
    explicit LevelPlay(GameStage& game);

private:
    enum class State {
        Waiting, // For the first kiss.
        Playing,
        Countdown,
        EventActive, // The scene acts out the event's end.
        Caught,
    };

    void gameFn() override;
    void notifier() override;

    void begin();
    void showPopup();
    void disablePopup();
    void play();
    // Adds a tick of kissing, and says whether that has filled the bar.
    bool fillMeter();
    void addScore(int points);

    void caughtFn();
    void sitOutCatch();
    void resumePlay();
    void gameOverAction();

    void startEvent();
    void onEventResolved();
    void stepEvent();
    void revertToPlay();

    const Level& level_;
    MovieClip& kissBar_;
    Outcome outcome_;
    State gameState_ = State::Waiting;
    int secondsLeft_;
    int kissBarValue_ = 0;
    int timer_ = 0;         // Ticks left of the catch pause.
    Ref<TimedEvent> event_; // Null once it is over.
};

} // namespace tv::dozelip
