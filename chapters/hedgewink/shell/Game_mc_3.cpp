/*
 * Drives the game screen by frame scripts: the instructions wait for a click, "level1" starts a
 * one-second countdown, and two end frames report the result and offer a replay. Running out of
 * time leads to "gameOver" from here, while this class only reacts when the playhead reaches
 * "gameComplete". The countdown runs only while the document's timerCall is true, a flag that
 * onLevel sets and endGameTimer clears.
 */
#include "chapters/hedgewink/shell/Game_mc_3.hpp"

#include "chapters/hedgewink/shell/DocumentClass_HGW.hpp"
#include "kit/Kit.hpp"

namespace tv::hedgewink {
namespace {

DocumentClass_HGW& document() {
    return DocumentClass_HGW::getInstance();
}

void restartMusic(std::string_view name) {
    kit::sounds().removeAllSounds();
    kit::sounds().playSound(name);
}

} // namespace

Game_mc_3::Game_mc_3(const ClipSource& source) : MovieClip(source) {
    addFrameScript(1, this, &Game_mc_3::onInstructions);
    addFrameScript("level1", this, &Game_mc_3::onLevel);
    addFrameScript("gameComplete", this, &Game_mc_3::onWin);
    addFrameScript("gameOver", this, &Game_mc_3::onLose);
}

void Game_mc_3::onInstructions() {
    stop();
    child("start_btn").on(event::click, this, [this] {
        child("start_btn").off(event::click, this);
        gotoAndStop("level1");
    });
    kit::Hub::showTopBanner();
}

void Game_mc_3::onLevel() {
    restartMusic("GameSound_HGW");
    gameTimer_ = make<Timer>(1000.0);
    gameTimer_->on(event::timer, this, &Game_mc_3::onTick);
    gameTime = startTime;
    // Must be set before startGameTimer below, which does nothing while the flag is false.
    DocumentClass_HGW::timerCall = true;
    kit::Hub::showTopMiniBanner();
    kit::Hub::logEvent("HGW - Start Screen");
    startGameTimer();
}

void Game_mc_3::startGameTimer() {
    if (gameTimer_ && DocumentClass_HGW::timerCall) {
        gameTimer_->start();
    }
}

void Game_mc_3::stopGameTimer() {
    if (gameTimer_) {
        gameTimer_->stop();
    }
}

// Stopping the timer is not enough, because a later resume calls startGameTimer; clearing the flag
// makes that call do nothing.
void Game_mc_3::endGameTimer() {
    stopGameTimer();
    DocumentClass_HGW::timerCall = false;
}

// The check comes before the decrement, so zero stays on display for a full second: from 150, the
// 150th tick shows 0 and the 151st goes to "gameOver". The early return keeps gameTime from
// falling below zero.
void Game_mc_3::onTick() {
    if (gameTime <= 0) {
        gotoAndStop("gameOver");
        return;
    }
    --gameTime;
    showTime();
}

void Game_mc_3::showTime() {
    if (auto* display = find<TextField>("timer.time_txt")) {
        display->setText(std::to_string(gameTime));
    }
}

void Game_mc_3::onWin() {
    kit::Hub::showTopBanner();
    restartMusic("IntroSound_HGW");
    kit::Hub::logEvent("HGW - End Screen");
    endGameTimer();
    wireEndButtons(true);
    kit::Hub::send(stageEvent::chapterCompleted);
    kit::Hub::unlockAchievement("ACH_0");
    kit::Hub::send({stageEvent::showYoYo, stageEvent::checkInterstitial});
}

void Game_mc_3::onLose() {
    restartMusic("LoseSound_HGW");
    endGameTimer();
    kit::Hub::showTopBanner();
    kit::Hub::logEvent("HGW - End Screen");
    wireEndButtons(false);
    kit::Hub::send({stageEvent::showYoYo, stageEvent::checkInterstitial});
}

// Shared by both end frames, whose buttons have the same names. The click handler outlives this
// call, so it holds its own copy of won to choose the document's replay method.
void Game_mc_3::wireEndButtons(bool won) {
    stop();
    child("PlayagnBtn").on(event::click, this, [won] {
        kit::Hub::logEvent("HGW - Replay");
        if (won) {
            document().playAgainWin();
        } else {
            document().playAgainLose();
        }
    });
    kit::Hub::sendOnClick(child("mail_share"), stageEvent::achievements);
    kit::Hub::sendOnClick(child("more_games_btn"), stageEvent::showMoreGames);
    kit::Hub::sendOnClick(child("rate_us_btn"), stageEvent::rateUs);
}

} // namespace tv::hedgewink
