/*
 * Runs one round of a room: it builds the backdrop, path, couple, hud and clock, then turns
 * presses into walking and tests the couple's position against the radars on each frame. A catch
 * costs a life, sends the couple back and raises _isHit, which holds off presses and further
 * catches until a delayed call clears it. The round ends in a switch of screen: to the win screen
 * when the path's progress reaches 1, to the game-over screen when the lives or the seconds run
 * out. level_ is read once at the start and indexes the per-level tables.
 */
#include "chapters/tiptoad/game/TPD_GameScreen.hpp"

#include "chapters/tiptoad/TPD_GameVariables.hpp"
#include "chapters/tiptoad/screens/TPD_GameOverScreen.hpp"
#include "chapters/tiptoad/screens/TPD_GameWinScreen.hpp"
#include "kit/Kit.hpp"
#include "kit/text/ClockText.hpp"
#include "runtime/display/Bitmap.hpp"
#include "runtime/display/Stage.hpp"

namespace tv::tiptoad {
namespace {

using kit::Hub;
using C = TPD_GameConstants;

// Shorter than the couple's glow of 1 s, so the still picture shows them where they were caught,
// before they go back to the start.
constexpr double popupDelay = 0.8;
// After a watcher's caught time, before the next catch can count.
constexpr double hitGrace = 0.1;
constexpr double stageWidth = 1024;
constexpr double stageHeight = 768;

// Level 3's patroller walks in front of everybody, but for the stretch of its round that takes
// it behind the couple when they are near the front.
constexpr int patroller = 3;
constexpr int patrolBehindFrom = 90;
constexpr int patrolBehindTo = 274;
constexpr double frontRowY = 628;

} // namespace

void TPD_GameScreen::initialize() {
    Hub::send({stageEvent::hideYoYo, stageEvent::showBottomBanner});
    level_ = static_cast<int>(TPD_GameVariables::currentLevel);
    Hub::logEvent(TPD_GameVariables::levelEvent("Start"));

    setUI("TPD_LevelUI_" + std::to_string(level_));
    UI().text("end_txt").setText(Hub::chapterTxt().cell(cell::exitSigns + level_));
    buildPath();

    auto made = makeClip("TPD_Player");
    player_ = dynamic_cast<TPD_Player*>(made.get());
    player_->name = "couple";
    // The couple stand inside ph, so layerPatroller can restack them by moving ph as a whole.
    UI().child<Sprite>("charHolder.ph").addChild(*player_);
    // Needs buildPath to have run, as it fills path_ and scales_.
    player_->setPath(path_, scales_, C::SPEEDS.at(level_));

    addListener(*stage(), event::press, &TPD_GameScreen::onPress);
    addListener(*stage(), event::release, &TPD_GameScreen::onRelease);
    // Letting go outside must stop the couple too, or they would walk on with nothing pressed.
    addListener(*stage(), event::releaseOutside, &TPD_GameScreen::onRelease);
    addListener(*this, event::enterFrame, &TPD_GameScreen::onFrame);

    lives_ = C::LIVES.at(level_);
    hud_ = makeClip("HudMC");
    hud_->name = "hud";
    addChild(*hud_);

    // One tick a second, as many as the level has seconds, so currentCount is the time used.
    // showHud reads the clock, the lives and the hud, and so is called after all three are set.
    clock_ = make<Timer>(1000, C::GAME_TIMES.at(level_));
    addListener(*clock_, event::timer, &TPD_GameScreen::onClock);
    clock_->start();
    showHud();

    // The first game sound comes with the timer's first tick, 5 s into the round.
    addListener(soundTimer_, event::timer, [] { kit::sounds().playSound(sound::game, false); });
    soundTimer_.start();
}

// The points of the level's frame of the path clip, in walking order.
void TPD_GameScreen::buildPath() {
    Ref<MovieClip> pathMc = makeClip("PathMc");
    // Frames count from 1, so level 0 has its points on frame 1.
    pathMc->gotoAndStop(level_ + 1);
    for (int i = 0; i < pathMc->numChildren(); ++i) {
        // Looked up by name, so the walking order does not hang on the stacking order. As the loop
        // runs to numChildren, a frame with n children needs points p_0 to p_(n-1). Point and
        // scale share an index.
        const DisplayObject& point = pathMc->child("p_" + std::to_string(i));
        points_.push_back(point.position());
        scales_.push_back(point.scaleX);
    }
    path_ = make<MotionPath>(points_);
}

TPD_Character& TPD_GameScreen::watcher(int id) const {
    return UI().child<TPD_Character>("charHolder.char_" + std::to_string(id));
}

void TPD_GameScreen::onPress() {
    if (_isHit) {
        return;
    }
    // Left of the middle walks back; on the middle or right of it walks on.
    player_->move(stage()->pointer().x < C::STAGE_MIDDLE);
}

void TPD_GameScreen::onRelease() {
    player_->pause();
}

void TPD_GameScreen::onFrame() {
    // The couple's position is in ph's coordinates, while the radars lie in another branch of the
    // backdrop, so the test is made with a stage point.
    const Point feet = player_->parent()->localToStage(player_->position());
    for (int id = 0; id < C::CHAR_COUNT.at(level_); ++id) {
        TPD_Character& looker = watcher(id);
        const MovieClip& radar = looker.radar();
        // The first catch sets _isHit, so a second radar over the same spot takes no further life
        // in this frame or the ones that follow.
        if (radar.visible && !_isHit && radar.hitTestShape(feet)) {
            onCaught(looker);
            // The last life switches to the game-over screen from within onCaught; the rest of the
            // frame must not run on a screen that is gone.
            if (isGone()) {
                return;
            }
        }
        // level_ counts from 0, so 2 is the third room.
        if (level_ == 2 && id == patroller) {
            layerPatroller();
        }
    }
    if (player_->progress() >= 1) {
        switchTo<TPD_GameWinScreen>();
    }
}

void TPD_GameScreen::layerPatroller() {
    Sprite& holder = UI().child<Sprite>("charHolder");
    const int frame = watcher(patroller).currentFrame();
    const bool behind = frame >= patrolBehindFrom && frame <= patrolBehindTo;
    // On frame 100 with the couple at y 700, ph goes to the front. At y 600, or on frame 80, the
    // patroller does.
    DisplayObject& front = behind && player_->y > frontRowY
                               ? static_cast<DisplayObject&>(holder.child("ph"))
                               : static_cast<DisplayObject&>(watcher(patroller));
    // Restacks only when the wanted clip is not on top yet, so the display list is left alone on
    // most frames.
    if (holder.childIndex(front) != holder.numChildren() - 1) {
        holder.addChildAt(front, holder.numChildren());
    }
}

void TPD_GameScreen::onCaught(TPD_Character& looker) {
    _isHit = true;
    player_->onCaught();
    looker.onCaught();
    // Counted from the catch: a caught time of 2 s would keep catches and presses off for 2.1 s.
    delayedCall(looker.caughtTime() + hitGrace, this, [this] { _isHit = false; });
    --lives_;
    player_->pause();
    showHud();
    // The pop-up is only for a catch that leaves a life, in the first room, and not in the run
    // that the pop-up itself starts, where freeHit is false.
    if (lives_ <= 0) {
        switchTo<TPD_GameOverScreen>();
    } else if (freeHit && level_ == 0) {
        delayedCall(popupDelay, this, &TPD_GameScreen::showPopup);
    }
}

// Over a still picture of the run, which goes on beneath it.
void TPD_GameScreen::showPopup() {
    // Drawn before the pop-up joins the screen, or the pop-up would be in its own background.
    const Ref<Bitmap> still = make<Bitmap>(drawToImage(*this, Rect{0, 0, stageWidth, stageHeight}));
    const Ref<MovieClip> popup = makeClip("Popup");
    const ChapterText& texts = Hub::chapterTxt();
    popup->text("txt").setText(texts.cell(cell::firstHit));
    popup->text("playBtn.txt").setText(texts.cell(cell::continueLabel));
    popup->addChildAt(*still, 0);
    popup->name = "popup";
    addChild(*popup);
    // Continuing starts a new run, with full lives and a full clock.
    addListener(popup->child("playBtn"), event::click, [this] { switchTo<TPD_GameScreen>(false); });
}

void TPD_GameScreen::onClock() {
    showHud();
    // True on the last tick, when the hud has just been set to zero seconds.
    if (clock_->currentCount() >= C::GAME_TIMES.at(level_)) {
        switchTo<TPD_GameOverScreen>();
    }
}

void TPD_GameScreen::showHud() {
    const int secondsLeft = C::GAME_TIMES.at(level_) - clock_->currentCount();
    hud_->text("time_txt").setText(kit::clockText(secondsLeft));
    // The frame labels carry the lives left, "l_2" for two; a count below zero would still show
    // "l_0".
    hud_->gotoAndStop("l_" + std::to_string(std::max(lives_, 0)));
}

} // namespace tv::tiptoad
