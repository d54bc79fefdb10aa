/*
 * Plays a level as a state machine: gameFn() picks the work of each frame tick by gameState_, and
 * notifier() that of each second. The first kiss leads from Waiting to Playing. From there a catch
 * leads to Caught, and the one event through Countdown to EventActive, and both return to Playing
 * unless the level ends. The lineup is stepped only while Playing.
 */
#include "chapters/dozelip/play/LevelPlay.hpp"

#include "chapters/dozelip/GameStage.hpp"
#include "chapters/dozelip/events/LocationEvents.hpp"

#include <algorithm>

namespace tv::dozelip {
namespace {

constexpr int pointsPerKissingTick = 10;
constexpr int pointsPerSecondLeft = 100;
constexpr int catchPauseTicks = 60;
constexpr int eventAtSeconds = 59;
constexpr double tipDelayMs = 2000;

MovieClip& makeKissBar(MovieClip& game, const Level& level) {
    MovieClip& bar =
        game.clip("passionBar")
            .addChild(makeClip("kit.meter", {{"steps", std::to_string(level.kissBarSteps)},
                                             {"width", "330"},
                                             {"height", "28"}}));
    bar.name = "kissBarMc";
    return bar;
}

} // namespace

// The base class builds the couple before makeTimedEvent() takes it, and level_ is declared ahead
// of the members made from it.
LevelPlay::LevelPlay(GameStage& game)
    : KissLoop(game), level_(game.level()), kissBar_(makeKissBar(game, level_)),
      secondsLeft_(level_.seconds), event_(makeTimedEvent(game, level_, couple())) {
    // The two popups stand only in the house.
    for (const char* name : {"endlessKissText_mc", "click_popup", "loseLife_mc"}) {
        if (DisplayObject* child = game.find(name)) {
            child->visible = false;
        }
    }
    showTime(secondsLeft_);
    event_->on(TimedEvent::resolved, this, &LevelPlay::onEventResolved);
    event_->on(TimedEvent::bonusAwarded, this, [this] { addScore(event_->bonus()); });
}

void LevelPlay::gameFn() {
    switch (gameState_) {
    case State::Waiting:
        if (couple().handTouch()) {
            begin();
            // Played on the same tick, so that the first tick of kissing can already count.
            play();
        }
        break;
    case State::Playing:
        play();
        break;
    case State::Countdown:
        event_->missIfTimeIsUp();
        break;
    case State::EventActive:
        stepEvent();
        break;
    case State::Caught:
        sitOutCatch();
        break;
    }
}

// The clock shows 00:00 for a full second before the level is lost.
void LevelPlay::notifier() {
    if (gameState_ == State::Countdown) {
        // The countdown borrows the level's clock, so secondsLeft_ stands still meanwhile.
        event_->countDown();
    } else if (secondsLeft_ > 0) {
        showTime(--secondsLeft_);
    } else {
        outcome_.timeUp = true;
        gameOverAction();
    }
}

void LevelPlay::begin() {
    gameState_ = State::Playing;
    clock().start();
    if (game().find("click_popup") != nullptr) {
        setTimeout(tipDelayMs, this, &LevelPlay::showPopup);
    }
}

void LevelPlay::showPopup() {
    game().child("click_popup").visible = true;
    setTimeout(tipDelayMs, this, &LevelPlay::disablePopup);
}

void LevelPlay::disablePopup() {
    game().clip("click_popup").gotoAndPlay(2);
}

// The meter comes first: a kiss that fills it wins even under an onlooker's eyes.
void LevelPlay::play() {
    if (couple().isKissing()) {
        addScore(pointsPerKissingTick);
        if (fillMeter()) {
            // With 40 seconds left this adds 4000.
            addScore(secondsLeft_ * pointsPerSecondLeft);
            game().showResult(outcome_);
            return;
        }
    }
    if (const Watcher* catcher = lineup().step(couple().isKissing())) {
        sounds().playSound(catcher->shout(), false);
        caughtFn();
    } else if (event_ && secondsLeft_ <= eventAtSeconds && lineup().stageIsClear()) {
        // Reached only on a tick without a catch, with 59 seconds or fewer left and no watcher on
        // stage. event_ is null once the event is over, so it comes once.
        startEvent();
    }
}

bool LevelPlay::fillMeter() {
    // Whole-number division scales the ticks to steps: with a kissBarMax of 400, tick 1 gives 0
    // and stays on frame 1, and tick 2 gives 1 and shows frame 2. The cap below keeps the frame
    // from passing kissBarSteps + 1.
    const int kissPer = ++kissBarValue_ * 200 / level_.kissBarMax;
    kissBar_.gotoAndStop(std::min(kissPer, level_.kissBarSteps) + 1);
    return kissBar_.isOnLastFrame();
}

void LevelPlay::addScore(int points) {
    outcome_.scoreAdd += points;
    game().text("score").setText(outcome_.scoreAdd);
}

void LevelPlay::caughtFn() {
    // showCatch() gets the count from before the loss: with 3 lives it breaks life3Mc and 2 are
    // left. After an exposed event it gets 0 and breaks no icon.
    showCatch(outcome_.livesLeft--);
    if (auto* popup = game().find<MovieClip>("loseLife_mc");
        popup != nullptr && !std::exchange(game().losePopupOnce, true)) {
        popup->visible = true;
        popup->gotoAndPlay(2);
    }
    timer_ = catchPauseTicks;
    gameState_ = State::Caught;
}

void LevelPlay::sitOutCatch() {
    if (--timer_ > 0) {
        return;
    }
    if (outcome_.livesLeft > 0) {
        // The watcher who caught the couple still holds the stage, as moveOn() requires. An
        // exposed event has no such watcher, but it leaves no lives and so takes the other branch.
        lineup().moveOn();
        resumePlay();
    } else {
        gameOverAction();
    }
}

void LevelPlay::resumePlay() {
    couple().arm();
    clock().start();
    gameState_ = State::Playing;
}

void LevelPlay::gameOverAction() {
    game().showLoss(outcome_);
}

void LevelPlay::startEvent() {
    game().child("timeMc").visible = false;
    couple().disarm();
    couple().setTouchable(false);
    event_->start();
    gameState_ = State::Countdown;
}

void LevelPlay::onEventResolved() {
    // A further tick would come off secondsLeft_, as the state is about to leave Countdown.
    clock().stop();
    outcome_.lossChanllenge = !event_->eventItemCollected();
    gameState_ = State::EventActive;
    if (outcome_.lossChanllenge && event_->missLosesAtOnce()) {
        gameOverAction();
    }
}

// The auto-kiss fills the meter, but earns no points and no time bonus.
void LevelPlay::stepEvent() {
    using Step = TimedEvent::Step;
    const Step step = event_->step();
    if (step == Step::Exposed) {
        lineup().allCatch();
        outcome_.livesLeft = 0;
        caughtFn();
    } else if (step != Step::Wait && fillMeter()) {
        // The last kiss counts for the meter too, and a full meter wins before play can resume.
        game().showResult(outcome_);
    } else if (step == Step::LastKiss) {
        revertToPlay();
    }
}

void LevelPlay::revertToPlay() {
    event_->finish();
    event_ = nullptr;
    game().child("timeMc").visible = true;
    couple().setTouchable(true);
    resumePlay();
}

} // namespace tv::dozelip
