/*
 * Runs the kiss scene as a chain of timers: a bubble appears, lives until a tap or its timer ends
 * it, bursts, is removed and gives way to the next. init sets the scene up and begin starts it,
 * though on level 0 the last tutorial tap does that. Taps on ripe bubbles raise the meter, and its
 * frame is what tells whether it is full. The clock and a full meter both lead to nextLevel, which
 * picks the end screen from that frame.
 */
#include "chapters/dorkbolt/games/KissGame.hpp"

#include "chapters/dorkbolt/shell/Document.hpp"
#include "runtime/Runtime.hpp"

namespace tv::dorkbolt {
namespace {

constexpr int fullMeter = 50;
constexpr int countsAsFull = 48;
constexpr int bubblePage = 2;

// With 20 seconds used and 2 bumps the score is 10000 - 200 - 200 = 9600.
constexpr int scoreOf(int secondsUsed, int bumps) {
    return 10000 - 10 * secondsUsed - 100 * bumps;
}

} // namespace

KissGame::KissGame(const ClipSource& source) : MovieClip(source) {
    unlessPaused(countdown_, &KissGame::checkLevel);
    unlessPaused(bubbleLife_, &KissGame::endAnim);
    unlessPaused(bubbleRemoval_, &KissGame::removeHeart);
    unlessPaused(levelEnd_, &KissGame::nextLevel);
}

// A tick that falls in a hub pause is dropped, not queued, so the countdown loses no second to it.
void KissGame::unlessPaused(Timer& timer, void (KissGame::*step)()) {
    timer.on(event::timer, this, [this, step] {
        if (!DKB_DocumentClass::pauseGameNew()) {
            (this->*step)();
        }
    });
}

void KissGame::init(int level, int bumps) {
    level_ = level;
    bumps_ = bumps;
    secondsLeft_ = rules().seconds;
    gotoAndStop(2);
    clip("mygame_mc").gotoAndStop(level_ + 1);
    text("timerMC.timer_txt").setText(secondsLeft_);
    mainStage().on(event::click, this, &KissGame::onHeartClick);

    child("hunk_Tuto").visible = level_ == 0;
}

void KissGame::begin() {
    if (!child("hunk_Tuto").visible) {
        randomHeart();
        countdown_.start();
    }
}

void KissGame::onHeartClick(Event& click) {
    if (MovieClip& card = clip("hunk_Tuto"); card.visible) {
        followTutorial(card, static_cast<DisplayObject*>(click.target)->name);
    } else if (click.target == bubble_.get() && bubble_->isRipe()) {
        playHeartAnim();
        endAnim();
    }
}

void KissGame::followTutorial(MovieClip& card, std::string_view tapped) {
    if (tapped != (card.currentFrame() == bubblePage ? "tut_Heart" : "tut_Next")) {
        return;
    }
    if (card.isOnLastFrame()) {
        card.visible = false;
        randomHeart();
        return;
    }
    if (card.currentFrame() == bubblePage) {
        card.clip("tut_Heart").gotoAndPlay(LoveBubble::burstFrame);
        // The lesson's tap is a real kiss: it counts in kisses_ and raises the meter like any
        // other.
        playHeartAnim();
    }
    card.gotoAndStop(card.currentFrame() + 1);
    if (card.currentFrame() == bubblePage) {
        card.clip("tut_Heart").gotoAndStop(LoveBubble::ripeFrame);
    }
}

void KissGame::playHeartAnim() {
    clip("mygame_mc.couple_mc").gotoAndPlay(1);
    // The tests for a full meter compare with frame 50 exactly, so a nearly full value jumps
    // there. With a gain of 16, three kisses give 48, which shows as 50.
    const int filled = ++kisses_ * rules().meterGain;
    meter().gotoAndStop(filled >= countsAsFull ? fullMeter : filled);
}

void KissGame::randomHeart() {
    if (meter().currentFrame() == fullMeter) {
        countdown_.stop();
        levelEnd_.start();
        return;
    }
    bubble_ = make<LoveBubble>(std::vector<const DisplayObject*>{
        &child("mygame_mc.couple_mc"), &child("kissmeter_mc"), &child("timerMC")});
    clip("emptyheart_mc").addChild(bubble_);
    // The life runs from creation, so time spent hidden in search of room comes off it.
    bubbleLife_.start();
}

void KissGame::endAnim() {
    // Without this stop, a tapped bubble could be ended a second time when its life runs out.
    bubbleLife_.stop();
    countdown_.start(); // The first level's clock has waited for this.
    bubble_->burst();
    bubbleRemoval_.start();
}

void KissGame::removeHeart() {
    bubbleRemoval_.stop();
    bubble_->removeFromParent();
    randomHeart();
}

void KissGame::checkLevel() {
    text("timerMC.timer_txt").setText(--secondsLeft_);
    if (secondsLeft_ == 0) {
        nextLevel();
    }
}

// The meter alone decides. Leaving for an end screen takes this scene's timers and listeners along.
void KissGame::nextLevel() {
    DKB_DocumentClass& root = DKB_DocumentClass::getInstance();
    if (meter().currentFrame() == fullMeter) {
        root.score = scoreOf(rules().seconds - secondsLeft_, bumps_);
        root.showEndScreen(Outcome::Won);
    } else {
        root.showEndScreen(Outcome::OutOfTime);
    }
}

} // namespace tv::dorkbolt
