/*
 * Runs three levels in which a held press distracts a couple while two walkers pass and may catch
 * the girl, and moves between screens by timeline labels. Frame scripts on those labels start each
 * screen, and init() resets a level and starts its timers. The hold fills the meter, the frame
 * tick moves the walkers and tests for catches, and nested clips report through cues to onCue(). A
 * full meter, the clock or the third catch only starts a closing clip, whose cue makes endLevel()
 * leave the level.
 */
#include "chapters/envybird/Game.hpp"

#include "chapters/envybird/Progress.hpp"
#include "kit/Kit.hpp"

#include <algorithm>
#include <cmath>

namespace tv::envybird {
namespace {

using kit::Hub;

// Least and greatest number of seconds between two walkers. In level 1, gaps of 13 and 12 make
// them due at 13 and 25 seconds.
constexpr std::array<std::pair<int, int>, levelCount> gapBounds{{{12, 14}, {14, 16}, {14, 16}}};
constexpr std::array<std::string_view, levelCount> levelMusic{"EVB_Level1", "EVB_Level2",
                                                              "EVB_Level3"};
// Walker 1 is the old couple, walker 2 the man, who is quicker.
constexpr std::array<double, 2> walkerSpeed{12, 15};
// A catch happens only while a staring walker's container is inside this stretch.
constexpr double catchLeft = 50;
constexpr double catchRight = 1000;
constexpr double firstBonusMs = 19000;
constexpr double nextBonusMs = 20000;
constexpr double bonusRetryMs = 3000;
constexpr double prankMs = 5000;
// Ticks of 100 ms, so an untapped bonus lasts 8 seconds.
constexpr int clockTicks = 80;
constexpr int prankGain = 15;

// The couple and the girl rest on frame 1, and the girl distracts on frame 2.
constexpr int resting = 1;
constexpr int distracting = 2;
// Frames of a walker's inner clip: it moves forward only on stare, and caught holds it until its
// caughtDone cue.
constexpr int stare = 3;
constexpr int caught = 4;

std::string levelLabel(int level) {
    return "level" + std::to_string(level);
}

int randRange(int low, int high) {
    return randomInt(low, high);
}

// Draws the object at the depth that the other one has now; the two share a holder.
void moveToDepthOf(DisplayObject& object, const DisplayObject& other) {
    Sprite* holder = other.parent();
    if (holder != nullptr && object.parent() == holder) {
        holder->addChildAt(object, holder->childIndex(other));
    }
}

} // namespace

Game::Game(const ClipSource& source) : MovieClip(source) {
    addFrameScript(1, this, &Game::onOpen);
    addFrameScript("init", this, &Game::onInitFrame);
    addFrameScript("game", this, &Game::onLevelSelect);
    addFrameScript("level1", this, &Game::onLevel1);
    addFrameScript("level2", this, &Game::onLevel2);
    addFrameScript("level3", this, &Game::onLevel3);
    addFrameScript("lvlover", this, &Game::onLose);
    addFrameScript("lvlcomplete", this, &Game::onWin);
    on(event::enterFrame, this, &Game::onFrameTick);
    // Any release ends the hold, wherever the finger is lifted.
    mainStage().on(event::release, this, &Game::onAnyRelease);
    for (std::string_view cue :
         {"alertDone", "caughtDone", "coupleDisturb", "coupleRest", "bonusScore", "cartHit",
          "boneTaken", "umbrellaOpen", "shockDone", "umbrellaBack", "knobTurned", "waterDone",
          "bucketfall", "crabbite", "canBack", "gameComplete", "gameOver"}) {
        on(cue, this, &Game::onCue);
    }
}

void Game::onOpen() {
    stop();
    kit::sounds().removeAllSounds();
    gotoAndStop("init");
}

void Game::onInitFrame() {
    level_ = 1;
    life_ = 1;
    press_ = false;
    gotoAndStop("game");
}

void Game::onLevelSelect() {
    stop();
    Hub::showTopBanner();
    for (int i = 1; i <= levelCount; ++i) {
        MovieClip& button = clip("btn_" + std::to_string(i));
        const bool open = Progress::get().isOpen(i);
        // A locked level shows frame 2 and gets no listener, so a tap on it does nothing.
        button.gotoAndStop(open ? 1 : 2);
        button.handCursor = open;
        if (open) {
            button.on(event::click, this, &Game::onSelectLevel);
        }
    }
    Hub::hideYoYo();
}

void Game::onSelectLevel(Event& tap) {
    const std::string& name = dynamic_cast<DisplayObject&>(*tap.currentTarget).name;
    const int number = std::stoi(name.substr(name.find('_') + 1));
    // All the buttons stop listening before the jump, so a second tap cannot start another level.
    for (int i = 1; i <= levelCount; ++i) {
        child("btn_" + std::to_string(i)).off(event::click, this);
    }
    level_ = number;
    Hub::logEvent("EVB - Start (" + std::to_string(number) + ")",
                  {{"Source", "Level Selection Screen"}});
    gotoAndStop(levelLabel(number));
}

void Game::onLevel1() {
    stop();
    clip("bonus_mc").visible = false;
    kit::sounds().playSound("EVB_Level1");
    Hub::logEvent("Start Screen");
    Hub::send({stageEvent::showTopMiniBanner, stageEvent::hideYoYo});
    press_ = false;
    ended_ = false;
    MovieClip& popup = clip("inst_mc");
    popup.gotoAndStop(1);
    popup.visible = true;
    // Level 1 holds init() back until this press, so its clock does not run while the instructions
    // are read.
    popup.on(event::press, this, &Game::onInstructions);
}

void Game::onInstructions() {
    MovieClip& popup = clip("inst_mc");
    // The popup serves later hints too, on other frames; only frame 1 is the opening page.
    if (popup.currentFrame() != 1) {
        return;
    }
    popup.off(event::press, this);
    popup.visible = false;
    popup.mouseEnabled = false;
    init(gapBounds[0].first, gapBounds[0].second);
    child("hit_mc").on(event::press, this, &Game::onHoldPress);
    // The popup took this press, so the hold is started by hand, after init() has set running_;
    // otherwise the player would have to press again.
    onHoldPress();
}

void Game::onLevel2() {
    stop();
    startLevel(2);
}

void Game::onLevel3() {
    stop();
    startLevel(3);
}

void Game::startLevel(int number) {
    press_ = false;
    ended_ = false;
    init(gapBounds[number - 1].first, gapBounds[number - 1].second);
    clip("bonus_mc").visible = false;
    kit::sounds().removeAllSounds();
    kit::sounds().playSound(levelMusic[number - 1]);
    child("hit_mc").on(event::press, this, &Game::onHoldPress);
    Hub::logEvent("Start Screen");
    Hub::send({stageEvent::showTopMiniBanner, stageEvent::hideYoYo});
}

void Game::init(int minNo, int maxNo) {
    kissCnt_ = 0;
    timerCnt_ = 0;
    life_ = 1;
    fisrtObstacle_ = true;
    firstBonus_ = true;
    val_ = 0;
    bonusActivity_ = false;
    levelOver_ = false;
    // obs_ is the walker to send next and mc_ the last one sent. The first is drawn at random,
    // then they take turns.
    obs_ = randRange(1, 2);
    mc_ = obs_;
    showtime_ = levelTime;
    text("timer_txt").setText(std::to_string(showtime_));
    int slot = 0;
    for (int& due : time_) {
        slot += randRange(minNo, maxNo);
        due = slot;
    }
    // Timers of an earlier level must stop before their handles are replaced, or nothing here
    // could stop them any more.
    stopLevelTimers();
    intervalId_ = setInterval(1000, this, &Game::onLevelTick);
    bonusId_ = 1;
    bonusTimeOut_ = setTimeout(firstBonusMs, this, &Game::showPassion);
    updateTimer_ = setInterval(500, this, &Game::onUpdateScore);
    clockCount_ = 0;
    running_ = true;
}

void Game::stopLevelTimers() {
    for (Ref<Timer>* timer : {&intervalId_, &updateTimer_, &clockTimer_, &bonusTimeOut_,
                              &passionTimeout_, &hintTimer_, &secondHint_}) {
        if (*timer) {
            (*timer)->stop();
        }
    }
}

// Late events ask this before they reach for a level's clips, since the timeline may already stand
// on another screen.
bool Game::onLevelFrame() const {
    const std::string_view label = currentLabel();
    return label == "level1" || label == "level2" || label == "level3";
}

// The hold.

void Game::onHoldPress() {
    if (!running_) {
        return;
    }
    MovieClip& girl = clip("girl_mc");
    MovieClip& couple = clip("couple_mc");
    // The girl can distract only if the couple is at rest, no bonus prank runs and the level is
    // not yet lost.
    const bool free = couple.currentFrame() == resting && !bonusActivity_ && !levelOver_;
    if (level_ == 1) {
        if (clip("inst_mc").currentFrame() == 1) {
            secondHint_ = setTimeout(3000, this, [this] { showHint(2, 4000); });
        }
        if (!free) {
            return;
        }
        press_ = true;
        girl.gotoAndStop(distracting);
        startPlane();
        return;
    }
    press_ = true;
    if (girl.currentFrame() == resting && free) {
        girl.gotoAndStop(distracting);
    }
}

void Game::onAnyRelease() {
    if (!running_ || !onLevelFrame()) {
        press_ = false;
        return;
    }
    endHold();
}

// Used by the release and by showPassion(), which breaks off a hold when a bonus begins. In level
// 3 the girl leaves only the distracting frame and keeps any other pose, while the fountain goes
// back to its first frame.
void Game::endHold() {
    press_ = false;
    MovieClip& girl = clip("girl_mc");
    if (level_ == 1) {
        girl.gotoAndStop(resting);
        returnPlane();
    } else if (level_ == 2) {
        girl.gotoAndStop(resting);
    } else {
        if (girl.currentFrame() == distracting) {
            girl.gotoAndStop(resting);
        }
        clip("fountain_mc").gotoAndStop(1);
    }
}

void Game::startPlane() {
    child("duplicatePlane_mc").visible = false;
    MovieClip& plane = clip("plane_mc");
    plane.gotoAndStop(2);
    plane.clip("inPlane_mc").gotoAndPlay(1);
}

void Game::returnPlane() {
    MovieClip& plane = clip("plane_mc");
    // On frame 1 the plane is home already. A catch followed by the release asks twice, and the
    // second call must not repeat the flight.
    if (plane.currentFrame() == 1) {
        return;
    }
    plane.gotoAndStop(1);
    plane.moveTo({410 + 200, 140 - 40});
    tween(plane, 1).x(410).y(140).ease({Ease::Back, Ease::Out});
}

// The meter.

void Game::onUpdateScore() {
    if (!press_) {
        return;
    }
    kissCnt_ += kissSpeed[level_ - 1];
    MovieClip& bar = clip("kissBar_mc");
    // The cast drops any fraction, and the clamp keeps the frame from 1 up to the bar's length, so
    // a count of 0 shows frame 1.
    bar.gotoAndStop(std::clamp(static_cast<int>(kissCnt_), 1, bar.totalFrames()));
    checkBreakUpBar();
}

void Game::checkBreakUpBar() {
    MovieClip& bar = clip("kissBar_mc");
    if (bar.currentFrame() >= fullMeter) {
        // The meter's timer stops so that a press still held cannot start the closing clip again;
        // the level itself ends on that clip's cue.
        if (updateTimer_) {
            updateTimer_->stop();
        }
        clip("gameComplete_mc").gotoAndPlay("play");
    }
}

void Game::bonusScore() {
    kissCnt_ += prankGain;
    MovieClip& bar = clip("kissBar_mc");
    bar.gotoAndStop(std::clamp(static_cast<int>(kissCnt_), 1, bar.totalFrames()));
    checkBreakUpBar();
}

// The clock and the passers-by.

void Game::onLevelTick() {
    --showtime_;
    ++timerCnt_;
    text("timer_txt").setText(std::to_string(showtime_));
    // The first test keeps at() from running past the last slot. A slot is spent even while the
    // bonus banner shows, so the walker due then is dropped, not delayed.
    if (val_ < slots && timerCnt_ >= time_.at(val_)) {
        ++val_;
        if (!clip("bonus_mc").visible) {
            sendWalker();
        }
    }
    if (timerCnt_ >= levelTime) {
        timerCnt_ = 0;
        intervalId_->stop();
        // When time runs out, half a meter is enough to win; before that it takes a full one.
        if (clip("kissBar_mc").currentFrame() >= halfMeter) {
            clip("gameComplete_mc").gotoAndPlay("play");
        } else {
            levelOver_ = true;
            clip("gameOver_mc").gotoAndPlay("play");
        }
    }
}

void Game::sendWalker() {
    if (level_ == 1 && fisrtObstacle_) {
        fisrtObstacle_ = false;
        showHint(obs_ == 1 ? 3 : 4, 4000);
    }
    // The alert ends with the alertDone cue, and only then does the walker stare and move.
    innerOf(obs_).gotoAndStop("alert");
    kit::sounds().playSound("EVB_Bleep2");
    // Kept before obs_ flips, because checkObs() looks at mc_ alone.
    mc_ = obs_;
    obs_ = obs_ == 1 ? 2 : 1;
}

MovieClip& Game::walkerOf(int walker) const {
    return clip("obstacle" + std::to_string(walker) + "_mc");
}

bool Game::walkersIdle() const {
    return innerOf(1).currentFrame() == 1 && innerOf(2).currentFrame() == 1;
}

void Game::onFrameTick() {
    if (!running_ || !onLevelFrame()) {
        return;
    }
    // Moving comes first, so a catch is tested at the new place, and a walker that has just
    // wrapped is idle and catches nobody.
    stepWalkers();
    checkObs();
}

void Game::stepWalkers() {
    for (int walker = 1; walker <= 2; ++walker) {
        MovieClip& container = walkerOf(walker);
        MovieClip& inner = container.clip("inObstacle_mc");
        if (inner.currentFrame() != stare) {
            continue;
        }
        container.x -= walkerSpeed.at(walker - 1);
        // Once past wrapBelow the walker is put back at its start and stays idle until
        // sendWalker() picks it again.
        if (container.x < wrapBelow) {
            container.x = walkerStart;
            inner.gotoAndStop("idle");
        }
    }
}

void Game::checkObs() {
    const MovieClip& container = walkerOf(mc_);
    MovieClip& inner = container.clip("inObstacle_mc");
    if (container.x > catchLeft && container.x < catchRight && inner.currentFrame() == stare &&
        clip("girl_mc").currentFrame() == distracting) {
        // Leaving the stare frame keeps the next tick from catching again at once.
        inner.gotoAndStop(caught);
        playerLife();
    }
}

// life_ counts up: it is the number of the next life mark to strike. From 1, three catches make it
// 4, which is above 3 and loses the level.
void Game::playerLife() {
    if (life_ <= 3) {
        clip("life" + std::to_string(life_) + "_mc").gotoAndStop(2);
    }
    ++life_;
    if (level_ == 1) {
        returnPlane();
    }
    clip("girl_mc").gotoAndStop(resting);
    if (life_ > 3 && !levelOver_) {
        levelOver_ = true;
        clip("gameOver_mc").gotoAndPlay("play");
    }
}

// The bonus phases.

MovieClip& Game::bonusObject(int n) const {
    return clip("bonus" + std::to_string(n));
}

void Game::showPassion() {
    // A bonus waits until both walkers are idle and tries again every three seconds, so none is
    // under way when it opens.
    if (!walkersIdle()) {
        bonusTimeOut_ = setTimeout(bonusRetryMs, this, &Game::showPassion);
        return;
    }
    DisplayObject& hold = child("hit_mc");
    // The hold area is closed for the whole bonus; endPassion() opens it again on both ways out,
    // the clock's and the tap's.
    hold.mouseEnabled = false;
    endHold();
    if (level_ == 1 && bonusId_ == 2) {
        moveToDepthOf(bonusObject(2), child("bonus1_1"));
    }
    MovieClip& banner = clip("bonus_mc");
    banner.visible = true;
    banner.gotoAndPlay(1);
    MovieClip& object = bonusObject(bonusId_);
    object.gotoAndStop(2);
    object.handCursor = true;
    object.on(event::click, this, &Game::onBonusTap);
    // Moved on already, which is why endPassion() subtracts 1 to find the bonus now showing.
    ++bonusId_;
    if (level_ == 1 && firstBonus_) {
        firstBonus_ = false;
        showHint(5, 3000);
    }
    clockCount_ = 0;
    if (clockTimer_) {
        clockTimer_->stop();
    }
    clockTimer_ = setInterval(100, this, &Game::onClockUpdate);
}

void Game::onClockUpdate() {
    ++clockCount_;
    for (int n = 1; n <= 2; ++n) {
        MovieClip& object = bonusObject(n);
        if (object.currentFrame() == 2) {
            MovieClip& face = object.clip("clock_mc");
            // With a face of 20 frames, tick 6 gives 6 * 20 / 80 = 1.5, rounded up to frame 2;
            // tick 80 gives the last one.
            face.gotoAndStop(std::clamp(
                static_cast<int>(std::ceil(clockCount_ * face.totalFrames() / double(clockTicks))),
                1, face.totalFrames()));
        }
    }
    if (clockCount_ >= clockTicks) {
        clockTimer_->stop();
        endPassion();
    }
}

void Game::onBonusTap(Event& tap) {
    auto& object = dynamic_cast<MovieClip&>(*tap.currentTarget);
    const int n = object.name == "bonus1" ? 1 : 2;
    object.off(event::click, this);
    object.handCursor = false;
    MovieClip& actor = clip("bonus" + std::to_string(n) + "_1");
    actor.gotoAndStop(2);
    if (level_ == 1) {
        if (n == 1) {
            object.gotoAndStop("slip");
        } else {
            object.gotoAndPlay(3);
        }
        actor.gotoAndStop(1);
    } else if (level_ == 2) {
        object.gotoAndPlay(3);
        actor.gotoAndPlay(3);
    } else if (n == 1) {
        object.gotoAndStop(3);
        actor.gotoAndPlay(3);
    } else {
        const DisplayObject& fountain = child("fountain_mc");
        moveToDepthOf(object, fountain);
        moveToDepthOf(actor, fountain);
        object.gotoAndPlay(4);
        actor.gotoAndPlay(3);
    }
    bonusActivity_ = true;
    // The tap takes over from the clock: the phase now ends prankMs later, that is after 5
    // seconds.
    if (clockTimer_) {
        clockTimer_->stop();
    }
    if (passionTimeout_) {
        passionTimeout_->stop();
    }
    passionTimeout_ = setTimeout(prankMs, this, &Game::endPassion);
    Hub::unlockAchievement("ACH_3");
}

void Game::endPassion() {
    child("hit_mc").mouseEnabled = true;
    bonusActivity_ = false;
    clip("couple_mc").gotoAndStop(resting);
    const int n = bonusId_ - 1;
    if (!levelOver_) {
        MovieClip& object = bonusObject(n);
        object.off(event::click, this);
        object.handCursor = false;
        // In level 3 a bonus that was tapped keeps the frame its prank left; one still waiting on
        // frame 2 is put away.
        if (level_ < 3 || object.currentFrame() == 2) {
            object.gotoAndStop(1);
            MovieClip& actor = clip("bonus" + std::to_string(n) + "_1");
            actor.gotoAndStop(1);
            // The crab shows itself again on its first frame; the dog's bone stays eaten.
            actor.visible = actor.visible || level_ == 2;
        }
    }
    if (passionTimeout_) {
        passionTimeout_->stop();
    }
    // Only the first bonus books another, so a level has at most two.
    if (n == 1) {
        bonusTimeOut_ = setTimeout(nextBonusMs, this, &Game::showPassion);
    }
    // Hiding the banner also lets onLevelTick() send walkers again.
    clip("bonus_mc").visible = false;
}

void Game::coupleDisturb() {
    clip("couple_mc").gotoAndStop(bonusActivity_ ? "event_action" : "separate");
}

void Game::coupleRest() {
    clip("couple_mc").gotoAndStop(resting);
}

void Game::showHint(int frame, double forMs) {
    if (!onLevelFrame() || level_ != 1) {
        return;
    }
    MovieClip& popup = clip("inst_mc");
    popup.gotoAndStop(frame);
    popup.visible = true;
    // A hint must not take the presses meant for the hold area.
    popup.mouseEnabled = false;
    hintTimer_ = setTimeout(forMs, this, [this] {
        if (onLevelFrame()) {
            clip("inst_mc").visible = false;
        }
    });
}

// The frame scripts of the clips that the level holds.
void Game::onCue(Event& cue) {
    if (!running_ || !onLevelFrame()) {
        return;
    }
    const std::string& name = cue.text;
    MovieClip* holder = nullptr;
    // Climbs from the clip that spoke to the inObstacle_mc around it, so the cue moves the right
    // one of the two walkers. Where there is none, holder stays null.
    for (auto* next = dynamic_cast<DisplayObject*>(cue.target); next != nullptr;
         next = next->parent()) {
        if (next->name == "inObstacle_mc") {
            holder = next->asClip();
            break;
        }
    }
    // Both cues lead to the stare, so a walker goes on walking after a catch, and may catch again.
    if (name == "alertDone" || name == "caughtDone") {
        if (name == "alertDone") {
            kit::sounds().removeSound("EVB_Bleep2");
        }
        if (holder != nullptr) {
            holder->gotoAndStop(stare);
        }
    } else if (name == "coupleDisturb") {
        coupleDisturb();
    } else if (name == "coupleRest") {
        coupleRest();
    } else if (name == "bonusScore") {
        bonusScore();
    } else if (name == "cartHit") {
        clip("bench_mc").gotoAndPlay("shake");
        coupleDisturb();
        bonusScore();
    } else if (name == "boneTaken") {
        child("bonus2_1").visible = false;
    } else if (name == "umbrellaOpen") {
        clip("couple_mc").gotoAndStop(2);
        coupleDisturb();
    } else if (name == "shockDone") {
        MovieClip& girl = clip("girl_mc");
        if (girl.currentFrame() == distracting) {
            girl.gotoAndStop(3);
        }
        coupleRest();
    } else if (name == "umbrellaBack") {
        clip("girl_mc").gotoAndStop(distracting);
    } else if (name == "knobTurned") {
        clip("fountain_mc").gotoAndStop("goup");
    } else if (name == "waterDone") {
        clip("fountain_mc").gotoAndStop("idle");
        coupleRest();
    } else if (name == "bucketfall" || name == "crabbite") {
        clip("couple_mc").gotoAndStop(name);
    } else if (name == "canBack") {
        bonusObject(1).gotoAndStop(1);
    } else if (name == "gameComplete" || name == "gameOver") {
        endLevel(name == "gameComplete");
    }
}

// The first end decides; a second one in the same level does nothing.
void Game::endLevel(bool won) {
    if (ended_) {
        return;
    }
    // Stays set until the next level starts, because the other closing clip may still send its
    // cue.
    ended_ = true;
    running_ = false;
    press_ = false;
    if (won) {
        // After a win level_ names the next level, so the win screen works with level_ - 1, and a
        // win in level 3 leaves it at 4.
        ++level_;
    }
    timerCnt_ = 0;
    stopLevelTimers();
    kit::sounds().removeAllSounds();
    gotoAndStop(won ? "lvlcomplete" : "lvlover");
}

// The end screens.

void Game::wireShopButtons(Sprite& holder) {
    Hub::sendOnClick(holder.child("moreGames_btn"), stageEvent::showMoreGames);
    Hub::sendOnClick(holder.child("rateUS_btn"), stageEvent::rateUs);
    Hub::sendOnClick(holder.child("ach_btn"), stageEvent::achievements);
    holder.child("select_btn").on(event::press, this, &Game::toLevelSelect);
}

void Game::onLose() {
    stop();
    kit::sounds().removeAllSounds();
    Hub::logEvent("End Screen");
    kit::sounds().playSound("EVB_introSound");
    clip("loseScene_mc").gotoAndStop(std::clamp(level_, 1, levelCount));
    // life_ reaches 4 with the third catch, so a smaller value means that time ran out.
    clip("loose_mc").gotoAndStop(life_ >= 4 ? 2 : 1);
    Hub::logEvent("EVB - Lose (" + std::to_string(level_) + ")");
    Hub::send({stageEvent::checkInterstitial, stageEvent::showYoYo, stageEvent::rateApp,
               stageEvent::showTopBanner});
    child("play_btn").on(event::press, this, &Game::onReplay);
    wireShopButtons(*this);
}

void Game::onWin() {
    stop();
    kit::sounds().removeAllSounds();
    kit::sounds().playSound("EVB_introSound");
    Hub::logEvent("End Screen");
    const int won = level_ - 1;
    // Every win is kept, the last level's too.
    Progress::get().win(won);
    Hub::logEvent("EVB - Win (" + std::to_string(won) + ")");
    MovieClip& texts = clip("text_mc");
    texts.gotoAndStop(won);
    if (won < levelCount) {
        texts.child("nextLevel_btn").on(event::press, this, &Game::onNextLevel);
    } else {
        texts.child("nextLevel_btn").visible = false;
    }
    // life_ is still 1 only if nobody caught the girl, since init() resets it and each catch adds
    // 1.
    if (won == 1 && life_ == 1) {
        Hub::unlockAchievement("ACH_1");
    }
    if (won == levelCount) {
        Hub::unlockAchievement("ACH_2");
        Hub::send(stageEvent::chapterCompleted);
    }
    texts.child("play_btn").on(event::press, this, &Game::onReplay);
    wireShopButtons(texts);
    Hub::send({stageEvent::checkInterstitial, stageEvent::showYoYo, stageEvent::rateApp,
               stageEvent::showTopBanner});
}

void Game::onNextLevel() {
    kit::sounds().removeAllSounds();
    Hub::logEvent("EVB - Start (" + std::to_string(level_) + ")", {{"Source", "Win Screen"}});
    gotoAndStop(levelLabel(level_));
}

void Game::onReplay() {
    kit::sounds().removeAllSounds();
    if (currentLabel() == "lvlcomplete") {
        // Undoes the step that endLevel() took after a win: having won level 2, level_ is 3 and
        // goes back to 2. After a loss it already names the level played.
        level_ -= 1;
    }
    Hub::logEvent("EVB - Replay (" + std::to_string(level_) + ")");
    gotoAndStop(levelLabel(level_));
}

void Game::toLevelSelect() {
    kit::sounds().removeAllSounds();
    gotoAndStop("game");
}

} // namespace tv::envybird
