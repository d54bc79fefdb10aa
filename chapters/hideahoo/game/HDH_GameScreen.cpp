/*
 * Plays one level in three UI frames: an intro, the shuffle and the guess. During the shuffle an
 * enterFrame listener starts the swaps one by one, and the tweens report back through
 * moveComplete. The box clips keep their ring index throughout; the occupants move only in ids_,
 * which is copied to boxIds_ for the guess. A tap or the end of the guess clock then leaves the
 * screen, with the outcome passed on through HDH_GameVariables.
 */
#include "chapters/hideahoo/game/HDH_GameScreen.hpp"

#include "chapters/hideahoo/HDH_GameVariables.hpp"
#include "chapters/hideahoo/game/HDH_CharReaction.hpp"
#include "chapters/hideahoo/game/HDH_Shuffle.hpp"
#include "chapters/hideahoo/screens/HDH_GameOverScreen.hpp"
#include "kit/Kit.hpp"
#include "runtime/Engine.hpp"

namespace tv::hideahoo {
namespace {

using kit::Hub;
using Vars = HDH_GameVariables;

constexpr std::string_view tapNames[] = {"a_mc", "b_mc", "c_mc", "d_mc", "e_mc", "f_mc"};

} // namespace

// Nested rotations add up, so the picture gets the negative of their sum: box 60 and ring 30 give
// -90. The picture sits at a different path on frame 1, so this has to be called again after a
// change of frame.
void standUpright(MovieClip& box, double ringRotation) {
    box.child(box.currentFrame() == 1 ? "upright" : "mc.upright").rotation =
        -(box.rotation + ringRotation);
}

void HDH_GameScreen::initialize() {
    Hub::logEvent("Start Screen");
    Hub::send({stageEvent::showTopMiniBanner, stageEvent::hideYoYo});
    _level = static_cast<int>(Vars::_currentLevel);
    const HDH_Level& level = levelAt(_level);
    totalMoves = baseMoves + level.extraMoves;
    ids_ = level.startIds;
    // Until a pick, the end screens show the one who was hidden.
    Vars::_showSelectedChar = static_cast<unsigned>(starOf(_level));

    setUI("HDH_LevelUI_" + std::to_string(_level));
    kit::sounds().playSound(sound::music);
    MovieClip& intro = UI().clip("level_anim");
    intro.text("h_txt.txt").setText(Hub::chapterTxt()["D"]);
    intro.addFrameScript(intro.totalFrames(), this, &HDH_GameScreen::onFinishAnim);
}

void HDH_GameScreen::onFinishAnim() {
    UI().clip("level_anim").stop();
    UI().gotoAndStop(2);
    MovieClip& ring = UI().clip("level_mc");
    const HDH_Level& level = levelAt(_level);
    pos.clear();
    for (int i = 0; i < level.boxes; ++i) {
        pos.push_back(&ring.clip(boxNames[i]));
    }
    // The last ring index, not the number of boxes; OnGuessScreen loops up to and including it.
    _total = level.boxes - 1;
    addListener(ring, event::enterFrame, &HDH_GameScreen::onChangePos);
}

void HDH_GameScreen::onChangePos() {
    if (moveCount < totalMoves) {
        // The short circuit lets _timer count only frames in which no swap is running. With a
        // pauseTime of 10, the tenth such frame starts the next swap, and the first swap waits as
        // long.
        if (moveComplete && ++_timer >= levelAt(_level).pauseTime) {
            _timer = 0;
            moveComplete = false;
            ++moveCount;
            startSwap();
            kit::sounds().playSound(sound::swipe, false);
        }
        return;
    }
    // moveCount rises when a swap starts, so this is reached while the last pair may still be
    // sliding. ids_ already holds the final order by then, and the guess waits for delay_mc to
    // play out.
    MovieClip& ring = UI().clip("level_mc");
    removeListener(ring, event::enterFrame, &HDH_GameScreen::onChangePos);
    MovieClip& delay = ring.clip("delay_mc");
    if (delay.currentFrame() == 1) {
        boxIds_ = ids_;
        delay.addFrameScript(delay.totalFrames(), this, &HDH_GameScreen::onDelayEnd);
        delay.gotoAndPlay(2);
    }
}

void HDH_GameScreen::startSwap() {
    const HDH_Swap swap = drawSwap(_level);
    slide(swap.first, swap.firstRotation);
    slide(swap.second, swap.secondRotation);
    // In level 1, swapping indices 2 and 0 turns {7, 1, 3} into {3, 1, 7}, so the star is now in
    // box "a".
    std::swap(ids_.at(swap.first), ids_.at(swap.second));
}

void HDH_GameScreen::slide(int index, double rotation) {
    MovieClip& box = *pos.at(index);
    box.rotation = rotation;
    box.gotoAndStop(2);
    MovieClip& inner = box.clip("mc");
    inner.gotoAndStop(1);
    standUpright(box, UI().clip("level_mc").rotation);
    tween(inner, levelAt(_level).slideSeconds)
        .frame(inner.totalFrames())
        .ease({})
        .ownedBy(*this)
        .onComplete(this, [this, &box] { onChangeBoxPos(&box); });
}

// Runs twice for each swap, once per box; both tweens last slideSeconds.
void HDH_GameScreen::onChangeBoxPos(MovieClip* box) {
    box->gotoAndStop(1);
    standUpright(*box, UI().clip("level_mc").rotation);
    moveComplete = true;
}

void HDH_GameScreen::onDelayEnd() {
    UI().clip("level_mc.delay_mc").stop();
    callBeforeRender(this, &HDH_GameScreen::OnGuessScreen);
}

void HDH_GameScreen::OnGuessScreen() {
    UI().gotoAndStop(3);
    const ChapterText& texts = Hub::chapterTxt();
    UI().text("w_txt").setText(texts["E"]);
    UI().text("t_txt").setText(texts["F"]);
    UI().text("hud_mc.t_txt").setText(texts["G"]);
    UI().text("hud_mc.levelTime_txt").setText(0);
    UI().text("hud_mc.levelScore_txt").setText(static_cast<int>(Vars::_levelScore));
    // tapNames follows the order of boxNames, so index i means the same ring position in boxIds_.
    for (int i = 0; i <= _total; ++i) {
        addListener(UI().child(tapNames[i]), event::click, [this, i] { onSelectBox(i); });
    }
    addListener(_guessTimer, event::timer, &HDH_GameScreen::onGuessTick);
    // With no pick made, _showSelectedChar still holds the star set in initialize, and that is
    // whom the end screen shows.
    addListener(_guessTimer, event::timerComplete, [this] { switchTo<HDH_GameOverScreen>(); });
    _guessTimer.start();
}

void HDH_GameScreen::onGuessTick() {
    UI().text("hud_mc.levelTime_txt").setText(_guessTimer.currentCount());
}

void HDH_GameScreen::onSelectBox(int index) {
    Vars::_showSelectedChar = static_cast<unsigned>(boxIds_.at(index));
    // The count is in whole seconds: a pick at 4.5 seconds stores 4.
    Vars::_levelBonus.at(_level - 1) = _guessTimer.currentCount();
    _guessTimer.stop();
    switchTo<HDH_CharReaction>();
}

void HDH_GameScreen::terminate() {
    BaseScreen::terminate();
    _guessTimer.stop();
}

} // namespace tv::hideahoo
