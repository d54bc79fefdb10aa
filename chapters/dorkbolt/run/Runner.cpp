/*
 * Drives a level as a frame loop with interruptions. step scrolls the street, moves the crowd and
 * collects bumps; a tutorial card or a bump sets pauseGame_, and unPauseAll lifts it when the card
 * is answered or the push scene completes. Once createEnemy has sent all the creeps, the end tile
 * scrolls in, she walks up to the date and the kiss scene takes over. Losing the last life leads
 * to the end screen instead.
 */
#include "chapters/dorkbolt/run/Runner.hpp"

#include "chapters/dorkbolt/games/KissGame.hpp"
#include "chapters/dorkbolt/games/PushAway.hpp"
#include "chapters/dorkbolt/shell/Document.hpp"
#include "kit/Kit.hpp"

namespace tv::dorkbolt {
namespace {

using kit::Hub;

constexpr double leastSwipe = 10;
constexpr double progressEndX = 232;
constexpr double lostLifeAlpha = 0.5;
constexpr double endTileRestX = 475;
constexpr double meetingOffset = 400;
constexpr double walkSeconds = 3;
constexpr double zoomWaitMs = 1000;
constexpr double slideSeconds = 0.5;
constexpr double calmAfterTutorialMs = 1500;

bool isOnNext(const Event& touch) {
    return static_cast<const DisplayObject*>(touch.target)->name == "tut_Next";
}

} // namespace

Runner::Runner(const ClipSource& source) : MovieClip(source) {
    addFrameScript("game", this, &Runner::initializeGame);
    bumpDelay_.on(event::timer, this, &Runner::playGeek);
}

void Runner::initializeGame() {
    // The document counts levels from 1, level_ from 0.
    level_ = DKB_DocumentClass::getInstance().level - 1;
    const RunRules& run = rules().run;
    kit::sounds().playSound(run.music);
    Hub::logEvent("DKZ - Start Level " + std::to_string(level_ + 1));
    Hub::logEvent("Start Screen");
    Hub::logEvent("DKZ - Start Screen");

    backdrop_.emplace(clip("back_mc"), rules(), Hub::pkgObject().appRect.left());
    player_ = clip("enemy_mc").addChild(make<Heroine>());
    crowd_.emplace(clip("enemy_mc"), run);
    spawner_.emplace(run.enemy_duration, Listener(this, &Runner::createEnemy));
    tutorial_.emplace(clip("tutorial"), run.firstCard);
    if (tutorial_->isShowing()) {
        pauseAll(Heroine::Mood::Waiting);
    }

    mainStage().on(event::press, this, &Runner::onDown);
    mainStage().on(event::release, this, &Runner::onUp);
    on(event::enterFrame, this, &Runner::step);
    child("minigame_mc").on(event::complete, this, &Runner::unPauseAll);
    Hub::showTopMiniBanner();
}

void Runner::step() {
    if (DKB_DocumentClass::pauseGameNew()) {
        return;
    }
    // This comes before the pause check because the spawner counts paused frames too. createEnemy
    // turns down a kick that falls in a pause; if it was the first one, the rearm in unPauseAll
    // brings it again.
    spawner_->step(count_ > 0);
    if (pauseGame_) {
        return;
    }
    showProgress();
    backdrop_->scroll();
    if (endflag_ && backdrop_->endTile() == nullptr) {
        bringInHunk();
    }
    const std::vector<Ref<Creep>> bumps = crowd_->step(player_->position());
    tutorial_->watch(crowd_->leftmostX());
    if (tutorial_->isShowing()) {
        pauseAll(Heroine::Mood::Waiting);
    }
    for (const Ref<Creep>& creep : bumps) {
        bump(*creep);
    }
}

// Each frame's tweens replace the last ones, so the heart creeps on at an even pace.
void Runner::showProgress() {
    const RunRules& run = rules().run;
    DisplayObject& heart = child("progressBar.heart");
    DisplayObject& bar = child("progressBar.scale_mc");
    if (heart.x < progressEndX) {
        tween(heart, run.progressSeconds).x(heart.x + run.heartStep);
        tween(bar, run.progressSeconds).scaleX(bar.scaleX + run.barStep);
    }
}

void Runner::createEnemy() {
    if (DKB_DocumentClass::pauseGameNew() || pauseGame_) {
        return;
    }
    // With a maxCount of 12, the calls at counts 0 to 11 each send a creep, and the next one
    // raises endflag_ instead.
    if (count_ >= rules().run.maxCount) {
        spawner_->stop();
        endflag_ = true;
    } else {
        // The tutorial needs its creep to come straight at her.
        const bool opensTutorial = level_ == 0 && count_ == 0;
        const bool calm = now() < calmUntil_;
        crowd_->spawn(count_, opensTutorial ? std::optional(middleLane) : std::nullopt,
                      calm ? std::optional(player_->lane()) : std::nullopt);
    }
    ++count_;
}

void Runner::pauseAll(Heroine::Mood mood) {
    // The spawner's timer runs on, and createEnemy checks this flag, so creeps that fall due
    // meanwhile are skipped, not delayed.
    pauseGame_ = true;
    player_->halt(mood);
    crowd_->halt();
}

void Runner::unPauseAll() {
    pauseGame_ = false;
    spawner_->rearm();
    player_->run();
    crowd_->walk();
}

std::optional<Point> Runner::pointInPlay(const Event& touch) const {
    const Point point = stageToLocal(touch.stagePoint);
    // The listeners are on the whole stage, so touches outside the picture are dropped here; its
    // edges count as inside.
    if (point.x < 0 || point.x > stageWidth || point.y < 0 || point.y > stageHeight) {
        return std::nullopt;
    }
    return point;
}

void Runner::onDown(Event& press) {
    if (const std::optional<Point> point = pointInPlay(press)) {
        // Tutorial cards answer to the press, the first-bump panel to the release.
        if (tutorial_->isShowing() && isOnNext(press)) {
            answerCard();
        }
        oldY_ = point->y;
    }
}

// The hub's sound toggle keeps its press to itself, and its release alone must not be a swipe.
void Runner::onUp(Event& release) {
    // This is cleared before the bounds check, so a release outside the picture leaves no old
    // press behind for a later swipe.
    const std::optional<double> pressY = std::exchange(oldY_, std::nullopt);
    const std::optional<Point> point = pointInPlay(release);
    if (!point) {
        return;
    }
    if (gamepos_ && isOnNext(release)) {
        gamepos_ = false;
        ++caughttime_;
        playGeek();
        return;
    }
    // Without a recorded press the travel is 0 and is ignored. From 300 to 340 it is 40, a swipe
    // down, which is +1 because lanes count from the top.
    const double travel = point->y - pressY.value_or(point->y);
    if (std::abs(travel) <= leastSwipe) {
        return;
    }
    const bool asked = tutorial_->wantsSwipe();
    // A card that asks for a swipe gets it even though the run is paused.
    if (asked || !(pauseGame_ || tutorial_->blocksSwipes())) {
        player_->changeLane(travel > 0 ? 1 : -1);
    }
    if (asked) {
        answerCard();
    }
}

// After the lessons she has a moment to try what she has learnt before anyone comes at her.
void Runner::answerCard() {
    const bool learnt = tutorial_->answer();
    if (learnt) {
        crowd_->clearLane(player_->lane(), player_->x);
        calmUntil_ = now() + calmAfterTutorialMs;
    }
    // Answering the Lives card turns to another that still shows, so the run stays paused.
    if (!tutorial_->isShowing()) {
        unPauseAll();
    }
}

void Runner::bump(Creep& creep) {
    pauseAll(Heroine::Mood::Bumped);
    kit::sounds().playSound("creepBump", false);
    // The Ref keeps him alive after playGeek takes him off the street, since his kind is still
    // needed for the push scene.
    bumped_ = creep;
    // The first bump shows a panel whose Next calls playGeek; later ones call it after half a
    // second. The delay is restarted each time, so two creeps that bump her in one frame lead to
    // one playGeek.
    if (std::exchange(DKB_DocumentClass::firstgeek, false)) {
        child("geekpanel_mc").y = stageHeight / 2;
        popIn(child("geekpanel_mc"));
        gamepos_ = true;
        tutorial_->allowSwipes();
    } else if (!gamepos_) {
        ++caughttime_;
        bumpDelay_.reset();
        bumpDelay_.start();
    }
}

void Runner::playGeek() {
    crowd_->removeWithFollower(*bumped_);
    // Lives break from the highest number down: with 3 left, life3 breaks and lifes_ becomes 2.
    MovieClip& life = clip("life" + std::to_string(lifes_));
    life.alpha = lostLifeAlpha;
    life.gotoAndPlay("breaking");
    if (--lifes_ == 0) {
        spawner_->stop();
        DKB_DocumentClass::getInstance().showEndScreen(Outcome::OutOfLives);
        return;
    }
    child("geekpanel_mc").visible = false;
    // The run stays paused until this scene's event::complete calls unPauseAll.
    child<PushAway>("minigame_mc").init(rules().push, bumped_->kind());
}

void Runner::bringInHunk() {
    MovieClip& tile = backdrop_->addEndTile();
    tile.clip("hunk_mc").gotoAndStop(level_ + 1);
    tile.on(event::enterFrame, this, &Runner::stepEndTile);
}

void Runner::stepEndTile() {
    if (pauseGame_) {
        return;
    }
    MovieClip& tile = *backdrop_->endTile();
    tile.x -= rules().run.speed;
    if (tile.x > endTileRestX) {
        return;
    }
    tile.off(event::enterFrame, this);
    // pauseAll would halt her as well, but she has to walk on to the date. The flag alone stops
    // the street.
    pauseGame_ = true;
    kit::sounds().playSound("dateInSight", false);
    const Point hunk = tile.child("hunk_mc").position();
    tween(*player_, walkSeconds)
        .x(hunk.x + meetingOffset)
        .y(hunk.y)
        .scale(lanes[middleLane].scale)
        .ease({Ease::Linear})
        .onComplete(this, &Runner::reachHunk);
}

void Runner::reachHunk() {
    player_->halt(Heroine::Mood::Smitten);
    mainStage().off(event::press, this);
    mainStage().off(event::release, this);
    off(event::enterFrame, this);
    bumpDelay_.stop();
    spawner_->stop();
    setTimeout(zoomWaitMs, this, &Runner::playHunk);
}

// The kiss scene pushes the street out of the picture.
void Runner::playHunk() {
    auto& kissGame = child<KissGame>("minigame_hunk");
    kissGame.init(level_, caughttime_);
    kissGame.x = stageWidth;
    // The scene is set up before it slides in, but begin waits for the end of the slide, so the
    // clock takes nothing off while it is still moving.
    tween(kissGame, slideSeconds).x(0).onComplete(&kissGame, &KissGame::begin);
    for (const char* name : {"back_mc", "enemy_mc"}) {
        MovieClip& layer = clip(name);
        tween(layer, slideSeconds).x(-stageWidth).onComplete(this, [&layer] {
            layer.removeAllChildren();
        });
    }
}

} // namespace tv::dorkbolt
