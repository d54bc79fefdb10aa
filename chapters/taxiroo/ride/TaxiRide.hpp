#pragma once

#include "runtime/Runtime.hpp"

namespace tv::taxiroo {

// The game clip: one ride on its frame "game", and the three result frames. Press anywhere to
// kiss; the driver and the vehicles that come alongside look now and then, and a kiss that they
// see is a catch.
class TaxiRide : public MovieClip {
public:
    explicit TaxiRide(const ClipSource& source);

    // From the watchers' frame scripts.
    void checkWatcher(bool watching) { isLook = watching; }
    // The watcher has seen enough: the kiss stops, and a new press is needed to kiss again.
    void breakKiss();
    // A vehicle's first frame: it looks across a while after it came.
    void vehicleArrived(MovieClip& vehicle);
    void activeObstacle(MovieClip& vehicle);
    void vehicleWatches();
    void deactiveObstacle();

    // The hub's pause and the tutorial hold the clock and the driver.
    void removeTempListener();
    void resumeTimer();
    bool onPlayFrame() const { return currentLabel() == "game"; }
    bool tutorialShowing() const;

    void nextLevel();
    void restartLevel();

    // The bar's full width as the HUD shows it, by which the bar's growth is set.
    double kissMeterWidth() const;

    bool isKiss = false;
    bool isLook = false;
    bool isObstacleEntry = false;
    int totalCaught = 0;
    double gameTime = 0;
    std::string gameOverString;

private:
    void startGame();
    void init();
    void addTempListener();
    void pauseTimer();
    void fillBar();
    void setTimer();
    void activeDriver();
    void lookBack();
    void gameEnterEvent_Func();
    void coupleKiss_Func();
    void coupleKissBreak_Func();
    void startPass();
    void callBackObstacle();
    void moveTaxi(DisplayObject& mc, double destX, bool toFirstFrame);
    void endLevel(std::string_view resultFrame);
    void gameOver();
    void gameComplete();
    void showTutorialPage(std::string_view page);

    void onLevelComplete();
    void onLevelOver();
    void onGameComplete();
    void beginResult(std::string_view music);
    void wireLinks();

    MovieClip& couple() const { return clip("car_anim.car_mc.couple_mc"); }
    MovieClip& driver() const { return clip("car_anim.car_mc.driver_mc"); }
    MovieClip& bar() const { return clip("panel_mc.kissbar_mc.bar_mc"); }

    bool secondPopUpOnce_ = true;
    double driverDuration_ = 0;
    double lastTime_ = 0;
    double scalingFactor_ = 0;
    int obstacleSpawn_ = 0;
    double obstacleLimit_ = 0;
    Ref<Timer> clock_;
    Ref<Timer> fillTick_;
    Ref<Timer> driverLooks_;
    Ref<Timer> passEnd_;
    Ref<Timer> vehicleLook_;
};

// The road of a ride, which tells the hub that the ride has begun.
class Road : public MovieClip {
public:
    explicit Road(const ClipSource& source);
};

} // namespace tv::taxiroo
