#pragma once

#include "chapters/dorkbolt/run/Backdrop.hpp"
#include "chapters/dorkbolt/run/Crowd.hpp"
#include "chapters/dorkbolt/run/Spawner.hpp"
#include "chapters/dorkbolt/run/TutorialCards.hpp"

namespace tv::dorkbolt {

// One level, from its first creep to the date. Going to the frame "game" starts it.
class Runner : public MovieClip {
public:
    explicit Runner(const ClipSource& source);

private:
    static constexpr int startingLives = 3;

    const Level& rules() const { return levels.at(level_); }

    void initializeGame();
    void step();
    void showProgress();
    void createEnemy();
    void pauseAll(Heroine::Mood mood);
    void unPauseAll();

    std::optional<Point> pointInPlay(const Event& touch) const;
    void onDown(Event& press);
    void onUp(Event& release);
    void answerCard();

    void bump(Creep& creep);
    void playGeek();

    void bringInHunk();
    void stepEndTile();
    void reachHunk();
    void playHunk();

    int level_ = 0; // From 0.
    int lifes_ = startingLives;
    int caughttime_ = 0;
    int count_ = 0;
    bool pauseGame_ = false;
    bool gamepos_ = false;       // The first-bump panel waits for its Next.
    bool endflag_ = false;       // All creeps have been sent.
    std::optional<double> oldY_; // Of the press that is held.
    double calmUntil_ = 0;       // Until then no creep comes in by her lane.

    Ref<Heroine> player_;
    Ref<Creep> bumped_;
    Timer bumpDelay_{500, 1};
    std::optional<Backdrop> backdrop_;
    std::optional<Crowd> crowd_;
    std::optional<Spawner> spawner_;
    std::optional<TutorialCards> tutorial_;
};

} // namespace tv::dorkbolt
