#pragma once

#include "chapters/gownglow/board/BoardRules.hpp"
#include "runtime/time/Timer.hpp"
#include "runtime/timeline/MovieClip.hpp"

#include <array>
#include <optional>

namespace tv::gownglow {

class Card2Flip;

// The combo meter: each combo level runs down a segment of its own, and pays the chain where the
// segment ends.
class mc_excitmentBar : public MovieClip {
public:
    explicit mc_excitmentBar(const ClipSource& source);

    static constexpr std::array<int, 4> segmentEnds{233, 425, 569, 689};
};
class Game_GWZ;

// One memory board: deals the cards on a layout frame, turns two at a time, takes pairs away,
// and ends in a clear or when the level timer passes its last second.
class LevelObject_GWZ : public MovieClip {
public:
    explicit LevelObject_GWZ(const ClipSource& source);

    // Deals the board of the game timeline's level and shows the count-down.
    void start(Game_GWZ& game);

    // The count-down's end. A pause holds the timer, and the resume starts it again only if it
    // was running.
    void startTimer();
    void pauseTimer();
    void resumeTimer();

    void showGameScore();
    // From the combo meter, at the end of a segment.
    void comboEnded();

    const BoardScore& scoreKeeper() const { return *score_; }
    int timeCounter() const { return timeCounter_; }
    bool timerRunning() const { return gameTimer_.isRunning(); }

private:
    void onCardDown(Card2Flip& card);
    void compare();
    void removePair();
    void flipBack();
    void onTick();
    void stopAll();
    void stopMeters();

    Game_GWZ* game_ = nullptr;
    BoardLevel level_{};
    std::optional<BoardScore> score_;
    Card2Flip* first_ = nullptr;
    Card2Flip* second_ = nullptr;
    bool inputOpen_ = true;
    int cardsLeft_ = 0;
    int timeCounter_ = 0;
    int timeRemaining_ = 0;
    bool failed_ = false;
    bool pausedWhileRunning_ = false;
    Timer gameTimer_{board::tickMs};
    Ref<Timer> matchDelay_;
    Ref<Timer> flipBackDelay_;
};

} // namespace tv::gownglow
