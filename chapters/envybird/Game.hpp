#pragma once

#include "runtime/Runtime.hpp"

#include <array>
#include <optional>

namespace tv::envybird {

constexpr int levelCount = 3;

// The game clip: the progress store, the level select, the three levels and the end screens.
// While the player holds the play field the girl distracts the couple and the break-up meter
// fills; passers-by who stare at her meanwhile cost a life, and two pranks a level add to it.
class Game : public MovieClip {
public:
    explicit Game(const ClipSource& source);

    // Seconds a level lasts, the gain of one meter tick and the bounds of a walker's gap.
    static constexpr int levelTime = 150;
    static constexpr std::array<double, levelCount> kissSpeed{1.6, 1.5, 1};
    static constexpr int slots = 13;
    // The meter's frame that wins at once, and the one that wins at the time limit.
    static constexpr int fullMeter = 120;
    static constexpr int halfMeter = 60;
    // The walkers step leftwards from here, and wrap back once past the left edge.
    static constexpr double walkerStart = 1370;
    static constexpr double wrapBelow = -300;

private:
    // The game clip's frames.
    void onOpen();
    void onInitFrame();
    void onLevelSelect();
    void onSelectLevel(Event& tap);
    void onLevel1();
    void onInstructions();
    void onLevel2();
    void onLevel3();
    void onLose();
    void onWin();
    void onNextLevel();
    void onReplay();
    void toLevelSelect();
    void wireShopButtons(Sprite& holder);

    // The level loop.
    void init(int minNo, int maxNo);
    void startLevel(int number);
    void onHoldPress();
    void onAnyRelease();
    void endHold();
    void startPlane();
    void returnPlane();
    void onUpdateScore();
    void checkBreakUpBar();
    void onLevelTick();
    void sendWalker();
    void onFrameTick();
    void stepWalkers();
    void checkObs();
    void playerLife();
    void showPassion();
    void onClockUpdate();
    void onBonusTap(Event& tap);
    void endPassion();
    void bonusScore();
    void coupleDisturb();
    void coupleRest();
    void showHint(int frame, double forMs);
    void stopLevelTimers();
    void endLevel(bool won);
    void onCue(Event& cue);

    MovieClip& walkerOf(int walker) const;
    MovieClip& innerOf(int walker) const { return walkerOf(walker).clip("inObstacle_mc"); }
    MovieClip& bonusObject(int n) const;
    bool walkersIdle() const;
    bool onLevelFrame() const;

    int level_ = 1;
    int life_ = 1;
    double kissCnt_ = 0;
    int timerCnt_ = 0;
    int showtime_ = levelTime;
    std::array<int, slots> time_{};
    int val_ = 0;
    int obs_ = 1;
    int mc_ = 1;
    bool press_ = false;
    int bonusId_ = 1;
    bool bonusActivity_ = false;
    bool levelOver_ = false;
    bool fisrtObstacle_ = true;
    bool firstBonus_ = true;
    bool running_ = false;
    bool ended_ = false;
    int clockCount_ = 0;

    Ref<Timer> intervalId_;
    Ref<Timer> updateTimer_;
    Ref<Timer> clockTimer_;
    Ref<Timer> bonusTimeOut_;
    Ref<Timer> passionTimeout_;
    Ref<Timer> hintTimer_;
    Ref<Timer> secondHint_;
};

} // namespace tv::envybird
