/*
 * Plays one taxi ride, in which the couple kiss while the stage is pressed and must stop whenever
 * someone looks. Scripts on the "game" and result frames drive it: startGame leads to init, timers
 * run the countdown, the meter, the driver and the passing vehicles, and endLevel stops them all
 * before moving to a result frame. isKiss and isLook are the two flags that meet in
 * gameEnterEvent_Func, where a catch costs a life. A full meter wins; an empty clock or a third
 * catch loses. The level number and the tutorial flag belong to DocumentClass_KVB and so last
 * across rides.
 */
#include "chapters/taxiroo/ride/TaxiRide.hpp"

#include "chapters/taxiroo/Levels.hpp"
#include "chapters/taxiroo/shell/DocumentClass_KVB.hpp"
#include "kit/Kit.hpp"

namespace tv::taxiroo {
namespace {

DocumentClass_KVB& document() {
    return DocumentClass_KVB::getInstance();
}

const Level& currentLevel() {
    return levelAt(DocumentClass_KVB::gameLevel);
}

// Accepts a null timer. The reference is dropped as well as stopped, so the slot can take a new
// timer straight away.
void clear(Ref<Timer>& timer) {
    if (timer) {
        timer->stop();
    }
    timer = {};
}

void restartMusic(std::string_view name) {
    kit::sounds().removeAllSounds();
    kit::sounds().playSound(name);
}

void setLabel(const Sprite& button, std::string_view key) {
    button.text("txt").setText(kit::Hub::chapterTxt()[key]);
}

// Where the taxi, the vehicle layer and the road stand while a vehicle drives alongside, and
// where they return to.
constexpr double taxiAlongside = 15;
constexpr double vehiclesAlongside = -560;
constexpr double roadAlongside = -230;
constexpr double taxiAlone = -265;
constexpr double vehiclesGone = -1040;
constexpr double roadAlone = -515;
constexpr double moveSeconds = 2;

// The first page is opened by frame number in startGame, so its entry is empty. It holds its place
// so that entry 1, "two", goes with nextBtn2.
constexpr std::array<std::string_view, 5> tutorialPages{"", "two", "three", "four", "five"};

} // namespace

Road::Road(const ClipSource& source) : MovieClip(source) {
    kit::Hub::logEvent("KVB - Start Level " + std::to_string(DocumentClass_KVB::gameLevel));
}

TaxiRide::TaxiRide(const ClipSource& source) : MovieClip(source) {
    addFrameScript("game", this, [this] {
        stop();
        restartMusic("KVB_gameScreen");
        startGame();
    });
    addFrameScript("levelComplete", this, &TaxiRide::onLevelComplete);
    addFrameScript("levelOver", this, &TaxiRide::onLevelOver);
    addFrameScript("gameComplete", this, &TaxiRide::onGameComplete);
}

double TaxiRide::kissMeterWidth() const {
    return child("panel_mc.kissbar_mc").width();
}

// The last tutorial page leaves the popup visible on its "blank" frame, so visibility alone does
// not tell whether a page is up.
bool TaxiRide::tutorialShowing() const {
    const MovieClip& popup = clip("popup_mc");
    return popup.visible && popup.currentLabel() != "blank";
}

void TaxiRide::startGame() {
    kit::Hub::showTopMiniBanner();
    const Level& level = currentLevel();
    text("panel_mc.time_txt").setText(level.seconds);
    // The driver, the couple and the vehicles do not take touches. A watcher that is absent from
    // the current frame is passed over.
    for (std::string_view watcher :
         {"car_anim.car_mc.driver_mc", "car_anim.car_mc.couple_mc", "obstacles.obstacle_anim"}) {
        if (auto* sprite = find<Sprite>(watcher)) {
            sprite->setTouchable(false);
        }
    }
    MovieClip& popup = clip("popup_mc");
    if (DocumentClass_KVB::gameLevel == 1 && DocumentClass_KVB::tutorial) {
        popup.visible = true;
        popup.gotoAndStop(1);
        // In the tutorial the clock and the meter start only when this button is tapped, so
        // reading the first page costs no time.
        popup.child("nextBtn1").on(event::click, this, [this, &popup] {
            popup.child("nextBtn1").off(event::click, this);
            init();
            addTempListener();
        });
        return;
    }
    init();
    addTempListener();
}

// Resets a ride for the current level, whether it is new or replayed. Level 1 lasts 90 seconds
// with 6 looks, so the driver turns every 15000 ms, and its first vehicle is due at 45 seconds
// left.
void TaxiRide::init() {
    const Level& level = currentLevel();
    gameTime = level.seconds;
    driverDuration_ = driverPeriod(level);
    lastTime_ = driverDuration_;
    // A larger difficulty fills the meter faster. On level 1, a meter 100 wide gives 1000 / 9000,
    // about 0.111; fillBar adds a hundredth of that per tick, so reaching 0.35 takes about 315
    // ticks, or some 32 seconds of kissing.
    scalingFactor_ = (kissMeterWidth() + level.difficulty) / (level.seconds * 100.0);
    totalCaught = 0;
    obstacleSpawn_ = 0;
    obstacleLimit_ = firstPassAt(level);
    isKiss = isLook = isObstacleEntry = false;
    clip("popup_mc").visible = false;
    bar().scaleX = 0;
    for (std::string_view decoration : {"freshener_mc", "window_mc", "music_mc"}) {
        clip("car_anim.car_mc." + std::string(decoration)).gotoAndStop(1);
    }
    // Timers left from an earlier start are cleared first, so none goes on ticking next to its
    // replacement.
    for (Ref<Timer>* timer : {&clock_, &driverLooks_, &passEnd_, &vehicleLook_, &fillTick_}) {
        clear(*timer);
    }
    clock_ = setInterval(1000, this, &TaxiRide::setTimer);
    fillTick_ = setInterval(100, this, &TaxiRide::fillBar);
    driverLooks_ = setInterval(driverDuration_, this, &TaxiRide::activeDriver);
    clip("bg_mc").gotoAndStop(DocumentClass_KVB::gameLevel);
    if (DocumentClass_KVB::gameLevel == levelCount) {
        clip("holder").gotoAndPlay(2);
    }
}

// The ride must be on the stage. Each handler is taken off before it is put on, because
// resumeTimer calls this while some may still be connected.
void TaxiRide::addTempListener() {
    Stage& stage = *this->stage();
    stage.off(event::press, this);
    stage.off(event::release, this);
    stage.off(event::enterFrame, this);
    stage.on(event::press, this, &TaxiRide::coupleKiss_Func);
    stage.on(event::release, this, &TaxiRide::coupleKissBreak_Func);
    stage.on(event::enterFrame, this, &TaxiRide::gameEnterEvent_Func);
}

// Stops the countdown and the driver but leaves gameTime alone, so the ride continues from the
// same second. lastTime_ is set to a whole period, so the driver's wait starts over after a pause.
void TaxiRide::pauseTimer() {
    lastTime_ = driverDuration_;
    clear(clock_);
    clear(driverLooks_);
}

// The release handler stays connected: a finger lifted while a tutorial page is up still ends the
// kiss.
void TaxiRide::removeTempListener() {
    pauseTimer();
    if (Stage* stage = this->stage()) {
        stage->off(event::press, this);
        stage->off(event::enterFrame, this);
    }
}

// Does nothing away from the play frame, so a result screen does not get the clock or the stage
// handlers back.
void TaxiRide::resumeTimer() {
    if (!onPlayFrame()) {
        return;
    }
    addTempListener();
    clear(clock_);
    clear(driverLooks_);
    clock_ = setInterval(1000, this, &TaxiRide::setTimer);
    driverLooks_ = setInterval(lastTime_, this, &TaxiRide::activeDriver);
}

void TaxiRide::coupleKiss_Func() {
    isKiss = true;
    couple().gotoAndStop("kiss");
}

void TaxiRide::coupleKissBreak_Func() {
    isKiss = false;
    couple().gotoAndStop("reset");
}

// Ends the kiss but leaves the look on. Pressing again before the look is cleared counts as a
// catch on the next frame.
void TaxiRide::breakKiss() {
    isKiss = false;
    isLook = true;
    couple().gotoAndStop("reset");
}

// Runs every 100 ms, but only ticks during a kiss add to the bar. The scale is tested before it
// grows, so the win comes on the kissing tick after the one that passes fullBar.
void TaxiRide::fillBar() {
    if (!isKiss) {
        return;
    }
    MovieClip& meter = bar();
    if (meter.scaleX <= fullBar) {
        meter.scaleX += scalingFactor_ / 100;
    } else {
        gameComplete();
    }
}

void TaxiRide::setTimer() {
    --gameTime;
    text("panel_mc.time_txt").setText(static_cast<long long>(std::max(gameTime, 0.0)));
    if (gameTime <= 0) {
        // The reason is stored before gameOver, because the script of the "levelOver" frame picks
        // its text from it.
        gameOverString = "timeout";
        gameOver();
    }
}

// The driver skips his turn while a vehicle is alongside. On the first level's tutorial, his first
// look also opens page "two" and pauses the ride; secondPopUpOnce_ keeps that to one time.
void TaxiRide::activeDriver() {
    if (isObstacleEntry) {
        return;
    }
    if (DocumentClass_KVB::gameLevel == 1 && DocumentClass_KVB::tutorial && secondPopUpOnce_) {
        secondPopUpOnce_ = false;
        removeTempListener();
        showTutorialPage("two");
    }
    lookBack();
}

void TaxiRide::lookBack() {
    driver().gotoAndStop("look");
}

// Each button opens the page after its own: "two" has index 1 and waits for nextBtn2, which opens
// "three". On "five" the index is 4 and no page follows, so its button resumes the ride and ends
// the tutorial.
void TaxiRide::showTutorialPage(std::string_view page) {
    MovieClip& popup = clip("popup_mc");
    popup.visible = true;
    popup.gotoAndStop(page);
    const auto at = std::find(tutorialPages.begin(), tutorialPages.end(), page);
    const auto index = static_cast<std::size_t>(at - tutorialPages.begin());
    const std::string button = "nextBtn" + std::to_string(index + 1);
    popup.child(button).on(event::click, this, [this, &popup, button, index] {
        popup.child(button).off(event::click, this);
        if (index + 1 < tutorialPages.size()) {
            showTutorialPage(tutorialPages.at(index + 1));
            return;
        }
        resumeTimer();
        DocumentClass_KVB::tutorial = false;
        popup.gotoAndStop("blank");
    });
}

// Runs on every frame while the ride is active, and compares the player's kiss with whoever is
// looking.
void TaxiRide::gameEnterEvent_Func() {
    if (isKiss && isLook) {
        ++totalCaught;
        // Frame 1 of the life display stands for no catches, so the first catch shows frame 2.
        clip("panel_mc.life_mc").gotoAndStop(totalCaught + 1);
        couple().gotoAndStop("angry");
        if (totalCaught >= lives) {
            gameOverString = "caught";
            gameOver();
            return;
        }
        // Clearing the look makes it cost a single life. If it stayed set, a kiss held on would
        // lose all three lives within three frames.
        isLook = false;
    }
    // Level 2 has 90 seconds and an 80 percent mark, so its passes come at 72 and 47 seconds left.
    // The limit then falls to 22, but the third count exceeds its two passes and starts nothing.
    if (gameTime <= obstacleLimit_ && !isObstacleEntry) {
        ++obstacleSpawn_;
        if (obstacleSpawn_ <= currentLevel().passes) {
            startPass();
        }
    }
}

// Brings the vehicle layer alongside on the frame after the level's number, as frame 1 is its
// resting frame. The driver is turned back to the road and his look cleared, so only the vehicle
// can catch the couple during a pass.
void TaxiRide::startPass() {
    isObstacleEntry = true;
    clip("obstacles").gotoAndStop(DocumentClass_KVB::gameLevel + 1);
    moveTaxi(child("car_anim"), taxiAlongside, false);
    moveTaxi(child("obstacles"), vehiclesAlongside, false);
    moveTaxi(child("bg_mc"), roadAlongside, false);
    passEnd_ = setInterval(passMs, this, &TaxiRide::callBackObstacle);
    isLook = false;
    driver().gotoAndStop("drive");
}

// The vehicle starts its "active" part after a delay of 4 seconds. It is held weakly because it
// may be gone by then.
void TaxiRide::vehicleArrived(MovieClip& vehicle) {
    clear(vehicleLook_);
    Weak<MovieClip> target(&vehicle);
    vehicleLook_ = setInterval(vehicleLookDelayMs, this, [this, target] {
        if (MovieClip* mc = target.live()) {
            activeObstacle(*mc);
        }
    });
}

void TaxiRide::activeObstacle(MovieClip& vehicle) {
    vehicle.gotoAndPlay("active");
}

// Besides turning the look on, this stops the repeating delay timer, which would otherwise restart
// the "active" part every 4 seconds.
void TaxiRide::vehicleWatches() {
    isLook = true;
    clear(vehicleLook_);
}

void TaxiRide::deactiveObstacle() {
    isLook = false;
    clear(vehicleLook_);
}

// Ends a pass after 15 seconds; clearing passEnd_ keeps the repeating timer to a single call. The
// limit drops by 25 seconds before passes are allowed again, as otherwise the next frame would
// start another one.
void TaxiRide::callBackObstacle() {
    if (auto* vehicle = find<MovieClip>("obstacles.obstacle_anim.obstacle_mc")) {
        vehicle->gotoAndStop("steady");
    }
    clear(passEnd_);
    clear(vehicleLook_);
    isLook = false;
    obstacleLimit_ -= passGap;
    isObstacleEntry = false;
    moveTaxi(child("car_anim"), taxiAlone, false);
    moveTaxi(child("obstacles"), vehiclesGone, true);
    moveTaxi(child("bg_mc"), roadAlone, false);
}

// With toFirstFrame, the layer returns to frame 1 only when the move is over, so the vehicle stays
// in the picture while it slides away.
void TaxiRide::moveTaxi(DisplayObject& mc, double destX, bool toFirstFrame) {
    Tween& move = tween(mc, moveSeconds).x(destX);
    if (toFirstFrame) {
        Weak<DisplayObject> target(&mc);
        move.onComplete(this, [target] {
            if (DisplayObject* shown = target.live()) {
                if (MovieClip* layer = shown->asClip()) {
                    layer->gotoAndStop(1);
                }
            }
        });
    }
}

// Handlers and timers go before the jump to the result frame, so that no late tick can end the
// same ride twice or change the result.
void TaxiRide::endLevel(std::string_view resultFrame) {
    if (Stage* stage = this->stage()) {
        stage->off(event::press, this);
        stage->off(event::release, this);
        stage->off(event::enterFrame, this);
    }
    for (Ref<Timer>* timer : {&clock_, &driverLooks_, &passEnd_, &vehicleLook_, &fillTick_}) {
        clear(*timer);
    }
    clip("holder").visible = false;
    isKiss = isLook = false;
    gotoAndStop(resultFrame);
}

void TaxiRide::gameOver() {
    endLevel("levelOver");
}

void TaxiRide::gameComplete() {
    endLevel(DocumentClass_KVB::gameLevel == levelCount ? "gameComplete" : "levelComplete");
}

// Reached only from result screens below the last level, so gameLevel stays within the table of
// levels.
void TaxiRide::nextLevel() {
    kit::Hub::hideYoYo();
    ++DocumentClass_KVB::gameLevel;
    gotoAndStop("game");
}

void TaxiRide::restartLevel() {
    kit::Hub::hideYoYo();
    gotoAndStop("game");
}

void TaxiRide::beginResult(std::string_view music) {
    kit::Hub::logEvent("End Screen");
    kit::Hub::logEvent("KVB - End Screen");
    kit::Hub::showTopBanner();
    kit::sounds().removeAllSounds();
    if (!music.empty()) {
        kit::sounds().playSound(music);
    }
}

void TaxiRide::wireLinks() {
    kit::Hub::sendOnClick(child("more_games_btn"), stageEvent::showMoreGames);
    kit::Hub::sendOnClick(child("rate_us_btn"), stageEvent::rateUs);
    kit::Hub::sendOnClick(child("share_btn"), stageEvent::achievements);
    setLabel(child<Sprite>("rate_us_btn"), "AA");
}

void TaxiRide::onLevelComplete() {
    stop();
    // The level is copied here because nextLevel raises gameLevel, while the log texts must name
    // the level just played.
    const int level = DocumentClass_KVB::gameLevel;
    beginResult("KVB_introScreen");
    setLabel(child<Sprite>("winLevelSelect"), "X");
    setLabel(child<Sprite>("winPlayAgain"), "Y");
    setLabel(child<Sprite>("next_level"), "Z");
    child("next_level").on(event::click, this, [this] {
        child("next_level").off(event::click, this);
        DocumentClass_KVB::levelLoseTime.restart();
        nextLevel();
    });
    child("winLevelSelect").on(event::click, this, [] { document().orvLevelSelect(); });
    child("winPlayAgain").on(event::click, this, [this, level] {
        kit::Hub::logEvent("KVB - Play Again", {{"Properties", "Level " + std::to_string(level)}});
        restartLevel();
    });
    wireLinks();
    kit::Hub::logEvent("KVB - Win Level " + std::to_string(level));
    kit::Hub::send({stageEvent::showYoYo, stageEvent::checkInterstitial});
    clip("winText").gotoAndStop(level);
    // Winning opens the following level, and the record is written at once so that it is kept even
    // if the player leaves from this screen.
    document().open(level + 1);
    document().flushSharedObjectData();
}

void TaxiRide::onLevelOver() {
    stop();
    const int level = DocumentClass_KVB::gameLevel;
    beginResult("KVB_loseScreen");
    setLabel(child<Sprite>("levelSelect_btn"), "X");
    setLabel(child<Sprite>("TryAgain_btn"), "Y");
    setLabel(child<Sprite>("NextLevel_btn"), "Z");
    kit::Hub::logEvent("KVB - Lose Level " + std::to_string(level));
    kit::Hub::send({stageEvent::showYoYo, stageEvent::checkInterstitial});
    // The loss is counted on the last level too, but the record is written here only when a
    // further level exists.
    if (DocumentClass_KVB::levelLoseTime.countLoss(document().gameObj(), level) &&
        level < levelCount) {
        document().flushSharedObjectData();
    }
    Sprite& next = child<Sprite>("NextLevel_btn");
    next.visible = level < levelCount;
    // Asked after the loss has been counted, so the button reflects the record as the count left
    // it. A level that is not open shows its button at half strength and out of reach of taps; the
    // last level hides it.
    const bool nextIsOpen = document().isOpen(level + 1);
    next.alpha = nextIsOpen ? 1 : 0.5;
    next.setTouchable(nextIsOpen);
    clip("levelLoseText").gotoAndStop(gameOverString == "caught" ? "caught" : "timeout");
    child("TryAgain_btn").on(event::click, this, [this, level] {
        child("TryAgain_btn").off(event::click, this);
        kit::Hub::logEvent("KVB - Play Again", {{"Properties", "Level " + std::to_string(level)}});
        restartLevel();
    });
    child("levelSelect_btn").on(event::click, this, [] { document().orvLevelSelect(); });
    if (next.visible && nextIsOpen) {
        next.on(event::click, this, [this, &next] {
            next.off(event::click, this);
            nextLevel();
        });
    }
    wireLinks();
}

// Reached only by winning the last level, so the level number in the logs is fixed. Unlike the
// other result screens, it starts no music after stopping the ride's.
void TaxiRide::onGameComplete() {
    stop();
    kit::Hub::unlockAchievement("ACH_11");
    kit::Hub::logEvent("End Screen");
    kit::Hub::logEvent("KVB - End Screen");
    kit::Hub::send(stageEvent::chapterCompleted);
    kit::Hub::showTopBanner();
    kit::sounds().removeAllSounds();
    setLabel(child<Sprite>("finalLevelSelect"), "X");
    setLabel(child<Sprite>("finalPlayAgain"), "Y");
    kit::Hub::logEvent("KVB - Win Level 4");
    kit::Hub::send({stageEvent::showYoYo, stageEvent::checkInterstitial});
    document().flushSharedObjectData();
    // Each of the two buttons disconnects the other, so only one way out of this screen is
    // followed.
    child("finalLevelSelect").on(event::click, this, [this] {
        child("finalPlayAgain").off(event::click, this);
        document().orvLevelSelect();
    });
    child("finalPlayAgain").on(event::click, this, [this] {
        kit::Hub::logEvent("KVB - Play Again", {{"Properties", "Level 4"}});
        child("finalLevelSelect").off(event::click, this);
        restartLevel();
    });
    wireLinks();
}

} // namespace tv::taxiroo
