/*
 * Runs a memory board from the deal to the win or the time-out. start deals the cards and opens
 * the count-down, which calls startTimer when it ends; from then on onTick counts the seconds.
 * Presses go through onCardDown to compare, which schedules either removePair or flipBack after a
 * short delay. first_ and second_ hold the open cards between these calls, and inputOpen_ and
 * failed_ decide whether a press counts. The points go through BoardScore into the game's own
 * score.
 */
#include "chapters/gownglow/board/LevelObject_GWZ.hpp"

#include "chapters/gownglow/board/Card2Flip.hpp"
#include "chapters/gownglow/shell/Countdown_GWZ.hpp"
#include "chapters/gownglow/shell/Game_GWZ.hpp"
#include "kit/Kit.hpp"
#include "runtime/text/TextField.hpp"

namespace tv::gownglow {
namespace {

// Accepts an empty reference, so callers need not know whether the delay is pending.
void stopTimer(Ref<Timer>& timer) {
    if (timer) {
        timer->stop();
        timer = nullptr;
    }
}

} // namespace

mc_excitmentBar::mc_excitmentBar(const ClipSource& source) : MovieClip(source) {
    for (int end : segmentEnds) {
        // Each segment halts on its last frame instead of running on into the next one, and tells
        // the board that the chain is over. The cast leaves the bar harmless under any other
        // parent.
        addFrameScript(end, this, [this] {
            stop();
            if (auto* board = dynamic_cast<LevelObject_GWZ*>(parent())) {
                board->comboEnded();
            }
        });
    }
}

LevelObject_GWZ::LevelObject_GWZ(const ClipSource& source) : MovieClip(source) {}

void LevelObject_GWZ::start(Game_GWZ& game) {
    game_ = &game;
    level_ = boardLevel(game.level);
    // The keeper writes into the game's score by reference, so the game must outlive this board's
    // scoring.
    score_.emplace(game.score);

    // The choice is kept in the game, so that the next board can compare its draw with this one.
    game.layoutValue = chooseLayout(level_, game.layoutValue);
    // The layout frame is set before the cards c0, c1, ... are looked up and positioned by it.
    gotoAndStop(game.layoutValue);

    const std::vector<int> faces = deal(level_);
    for (int i = 0; i < level_.cards; ++i) {
        auto& card = child<Card2Flip>("c" + std::to_string(i));
        card.gotoAndStop(Card2Flip::backFrame);
        card.cardface = faces[static_cast<std::size_t>(i)];
        card.on(event::press, this, [this, &card] { onCardDown(card); });
        card.handCursor = true;
        card.setTouchable(true);
        card.mouseChildren = false;
        ++cardsLeft_;
    }
    showGameScore();
    clip("_excitment").gotoAndStop("combo0");
    game.text("_levlNum").setText("Level : " + std::to_string(game.level));
    gameTimer_.on(event::timer, this, &LevelObject_GWZ::onTick);
    game.countdown().gotoAndPlay(2);
}

void LevelObject_GWZ::startTimer() {
    gameTimer_.start();
}

void LevelObject_GWZ::pauseTimer() {
    // A second pause finds the timer stopped and leaves the flag alone, so the resume still starts
    // it again.
    if (gameTimer_.isRunning()) {
        pausedWhileRunning_ = true;
        gameTimer_.stop();
    }
}

void LevelObject_GWZ::resumeTimer() {
    if (pausedWhileRunning_) {
        pausedWhileRunning_ = false;
        gameTimer_.start();
    }
}

void LevelObject_GWZ::showGameScore() {
    if (failed_ || !score_) {
        return;
    }
    text("_gameScoreField1").setText(std::to_string(static_cast<long long>(score_->score())));
    text("_txt_combo").setText("x " + std::to_string(score_->trackCombos()));
}

void LevelObject_GWZ::onCardDown(Card2Flip& card) {
    if (!inputOpen_ || failed_) {
        return;
    }
    // Face 3 on level 3, whose offset is 12, is frame 3 + 2 + 12 = 17.
    const int face = card.cardface + 2 + level_.faceOffset;
    if (first_ == nullptr) {
        kit::sounds().playSound("TileFlip", false);
        first_ = &card;
        card.startFlip(face);
    } else if (&card == first_) {
        // Pressing the first card again shows its face at once and never pairs the card with
        // itself.
        card.gotoAndStop(face);
    } else if (second_ == nullptr) {
        kit::sounds().playSound("TileFlip", false);
        second_ = &card;
        card.startFlip(face);
        compare();
    } else {
        // A third press need not wait for a wrong pair to turn back. The pending delay is stopped
        // first, or flipBack would later run on pointers that have changed. If the pressed card is
        // the second of the pair, its flip to the back is replaced by the flip to its face below.
        stopTimer(flipBackDelay_);
        first_->startFlip(Card2Flip::backFrame);
        second_->startFlip(Card2Flip::backFrame);
        second_ = nullptr;
        first_ = &card;
        card.startFlip(face);
    }
}

void LevelObject_GWZ::compare() {
    if (first_->cardface == second_->cardface) {
        // The board is already won when the last two cards match. Without its listener the timer
        // can't fail the board during the delay, and the seconds left stay as they are for the
        // bonus.
        if (cardsLeft_ == 2) {
            stopMeters();
            gameTimer_.off(event::timer, this, &LevelObject_GWZ::onTick);
        }
        kit::sounds().playSound("CorrectMatch", false);
        // Closed until removePair, so that no press can change the two pointers it will use.
        inputOpen_ = false;
        matchDelay_ = setTimeout(board::pairDelayMs, this, &LevelObject_GWZ::removePair);
        for (auto [glow, card] : {std::pair{"_glow1", first_}, std::pair{"_glow2", second_}}) {
            MovieClip& sparkle = clip(glow);
            sparkle.moveTo({card->x, card->y});
            sparkle.visible = true;
            sparkle.gotoAndPlay(2);
        }
    } else {
        // A wrong pair doesn't break the chain; only the end of a combo segment does.
        kit::sounds().playSound("WrongMatch", false);
        game_->score += board::missPoints;
        showGameScore();
        flipBackDelay_ = setTimeout(board::pairDelayMs, this, &LevelObject_GWZ::flipBack);
    }
}

void LevelObject_GWZ::flipBack() {
    first_->startFlip(Card2Flip::backFrame);
    second_->startFlip(Card2Flip::backFrame);
    first_ = second_ = nullptr;
    flipBackDelay_ = nullptr;
}

void LevelObject_GWZ::removePair() {
    if (failed_) {
        return;
    }
    inputOpen_ = true;
    first_->visible = false;
    second_->visible = false;
    first_->setTouchable(false);
    second_->setTouchable(false);
    first_ = second_ = nullptr;
    score_->pairFound();
    // The meter starts again with every pair, on the segment for the new combo number: combo1
    // after the first pair, and combo4 from the fourth pair of a chain on.
    clip("_excitment").gotoAndPlay("combo" + std::to_string(score_->comboNumber()));
    showGameScore();
    cardsLeft_ -= 2;
    if (cardsLeft_ == 0) {
        score_->cleared(timeRemaining_);
        showGameScore();
        kit::sounds().playSound("LevelWin", false);
        // Needed again here, because the pair just counted has set the combo meter playing.
        stopMeters();
        stopAll();
        game_->gotoAndStop("win");
        return;
    }
    stopTimer(matchDelay_);
}

void LevelObject_GWZ::onTick() {
    ++timeCounter_;
    clip("_timerBar").gotoAndStop(timerBarFrame(timeCounter_));
    // Second 60 leaves 0 seconds but still allows play; the board is lost on the count of 61.
    // failed_ is set first, so presses and score updates are ignored from here on.
    if (timeCounter_ > board::levelSeconds) {
        failed_ = true;
        stopMeters();
        stopAll();
        game_->child("time_up").visible = true;
        game_->gotoAndStop("losescreen");
        return;
    }
    timeRemaining_ = board::levelSeconds - timeCounter_;
}

void LevelObject_GWZ::stopMeters() {
    clip("_excitment").stop();
    clip("_timerBar").stop();
}

void LevelObject_GWZ::stopAll() {
    for (Card2Flip* card : {first_, second_}) {
        if (card != nullptr && card->currentFrame() != Card2Flip::backFrame) {
            card->stop();
        }
    }
    // Ends both delays, so neither removePair nor flipBack runs after the board has ended.
    stopTimer(matchDelay_);
    stopTimer(flipBackDelay_);
    gameTimer_.stop();
    gameTimer_.off(event::timer, this, &LevelObject_GWZ::onTick);
}

void LevelObject_GWZ::comboEnded() {
    score_->comboEnded();
    showGameScore();
}

} // namespace tv::gownglow
