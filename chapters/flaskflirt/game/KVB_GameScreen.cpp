/*
 * Runs a level as a loop of rides: showThinkBubble() shows a pair, addEmoticons() puts it on the
 * path, and the path's events lead through onBubbleMet() and playEmoticonPath() to
 * resetEmoticonPath(), which sets up the next round. Taps cut into this loop through onEmoticon(),
 * which fills flasks and may end the ride or the level. Taps and delayed steps share
 * currentEmoticons, which is empty between rides. On the first level _taskCount drives the prompts
 * alongside, pausing the loop and locking taps.
 */
#include "chapters/flaskflirt/game/KVB_GameScreen.hpp"

#include "chapters/flaskflirt/KVB_GameVariables.hpp"
#include "chapters/flaskflirt/screens/KVB_GameOverScreen.hpp"
#include "chapters/flaskflirt/screens/KVB_GameWinScreen.hpp"
#include "kit/Kit.hpp"
#include "kit/text/ClockText.hpp"
#include "runtime/time/Tween.hpp"

#include <algorithm>
#include <cmath>

namespace tv::flaskflirt {
namespace {

using kit::Hub;
using kit::sounds;
using Consts = KVB_GameConstants;

constexpr double thinkSeconds = 2;
constexpr double mergeSeconds = 1;
constexpr double restSeconds = 1;
constexpr double headSeconds = 1;
constexpr double firstPromptSeconds = 1;
constexpr double thirdPromptSeconds = 0.8;
constexpr double fifthPromptSeconds = 0.5;
constexpr int flasks = 4;
constexpr double mixStartScale = 0.3;
constexpr double mixPopSeconds = 0.25;
// The prompts that the first level shows, one after another.
constexpr int lastPrompt = 5;

std::string indexed(std::string_view name, int i) {
    return std::string(name) + std::to_string(i);
}

std::string headLabel(std::string_view emotion) {
    std::string label(emotion);
    // The parameter is an unsigned char because std::tolower is undefined for negative char
    // values. "Anger" becomes "anger", the form used for the head's frame labels.
    std::ranges::transform(label, label.begin(), [](unsigned char c) { return std::tolower(c); });
    return label;
}

} // namespace

MovieClip& KVB_GameScreen::path() const {
    return UI().clip("emoticonPath");
}

void KVB_GameScreen::initialize() {
    const unsigned level = KVB_GameVariables::currentLevel;
    level_ = &Consts::level(level);
    Hub::send({stageEvent::hideYoYo, stageEvent::showBottomBanner});
    _lastEmoticon = -1;
    sounds().playSound(sound::inGame);
    Hub::logEvent("VIALX - Start (" + std::to_string(level + 1) + ")");

    setUI("KVB_GameScreenUI").gotoAndStop(static_cast<int>(level) + 1);
    UI().child("hint_mc").visible = false;
    path().visible = false;
    path().gotoAndStop(1);
    fillAmount.fill(0);
    for (int i = 0; i < flasks; ++i) {
        MovieClip& bottle = UI().clip(indexed("bottle_", i));
        bottle.gotoAndStop(level_->targets.at(static_cast<std::size_t>(i)) + 1);
        bottle.clip("flask").gotoAndStop(1);
    }

    // Must exist before startGame(), which starts it and calls updateHud(), where its count is
    // read.
    gameTimer = make<Timer>(1000, level_->gameTime);
    addListener(*gameTimer, event::timer, &KVB_GameScreen::onGameTime);
    addListener(*gameTimer, event::timerComplete, &KVB_GameScreen::onGameTimeComplete);
    startGame();
    updateHud();

    if (level == 0) {
        _taskCount = 0;
        Ref<MovieClip> task = makeClip("TaskMc");
        task->name = "TaskMc";
        task->visible = false;
        task->mouseEnabled = false;
        // The prompt is a child of the screen and not of UI(), so disableTap(), which acts on
        // UI(), leaves the prompt's button usable.
        addChild(task);
        _taskMc = task;
    } else {
        // 10 lies beyond the prompt numbers tested below, so showTask() is not reached on these
        // levels, where _taskMc stays unset.
        _taskCount = noPrompts;
    }
}

void KVB_GameScreen::startGame() {
    addListener(path(), Consts::BUBBLE_MET, &KVB_GameScreen::onBubbleMet);
    addListener(path(), Consts::PATH_END, &KVB_GameScreen::onPathEnd);
    DisplayObject& hint = UI().child("hint_btn");
    addListener(hint, event::press, &KVB_GameScreen::showHint);
    addListener(hint, event::release, &KVB_GameScreen::hideHint);
    addListener(hint, event::releaseOutside, &KVB_GameScreen::hideHint);
    // Release outside and roll-out count too, or the hint would stay up when the finger slides off
    // the button.
    addListener(hint, event::rollOut, &KVB_GameScreen::hideHint);
    showThinkBubble();
    UI().text("hint_btn.txt").setText(Hub::chapterTxt().cell(cell::hint));
    gameTimer->start();
    updateHud();
}

void KVB_GameScreen::showThinkBubble() {
    // Starts at -1, so the pairs come as 0, 1, 2 and then 0 again.
    _lastEmoticon = (_lastEmoticon + 1) % static_cast<int>(level_->combos.size());
    cuurentCombo = level_->combos.at(static_cast<std::size_t>(_lastEmoticon));
    MovieClip& holder = UI().clip("eleHolder");
    for (std::size_t side = 0; side < 2; ++side) {
        Ref<MovieClip> bubble = makeClip("KVB_ThinkBubble");
        bubble->moveTo({Consts::CHAR_POS.at(side)[0], Consts::CHAR_POS.at(side)[1]});
        MovieClip& thought = bubble->clip("mc");
        thought.gotoAndStop(cuurentCombo.base.at(side) + 1);
        if (side == 0) {
            // The bubble's tail points to the boy; the feeling inside stays the right way round.
            bubble->scaleX = -1;
            thought.scaleX = -1;
        }
        holder.addChild(bubble);
    }
    delayedCall(thinkSeconds, this, &KVB_GameScreen::addEmoticons);
}

void KVB_GameScreen::addEmoticons() {
    UI().clip("eleHolder").removeAllChildren();
    ++ride_;
    const std::array<int, 3> types{cuurentCombo.base[0], cuurentCombo.base[1], cuurentCombo.mix};
    for (int i = 0; i < 3; ++i) {
        Ref<KVB_Emoticon> emoticon =
            make<KVB_Emoticon>(types.at(static_cast<std::size_t>(i)), i == 2);
        emoticon->visible = i != 2;
        emoticon->mouseEnabled = i != 2;
        // A plain pointer is enough, as the emoticon listens to itself; a Ref held in its own
        // listener would keep it alive in a cycle.
        KVB_Emoticon* self = emoticon.get();
        emoticon->addListener(*emoticon, event::click, [this, self] { onEmoticon(*self); });
        path().clip(indexed("holder_", i)).addChild(emoticon);
        currentEmoticons.push_back(emoticon);
    }
    path().visible = true;
    path().gotoAndPlay(1);
    // On the first level taps stay locked from the start of a ride until a prompt frees them. With
    // prompt 3 already shown, the lock keeps both bases untapped up to the merge, which raises
    // prompt 4.
    if (_taskCount <= 4) {
        disableTap();
    }
    if (_taskCount == 0) {
        delayedCall(firstPromptSeconds, this, &KVB_GameScreen::showTask);
    } else if (_taskCount == 4) {
        delayedCall(fifthPromptSeconds, this, &KVB_GameScreen::showTask);
    }
}

void KVB_GameScreen::onBubbleMet() {
    // The event may come after a tap has ended the ride; the list is empty then and must not be
    // indexed.
    if (!rideUnderWay()) {
        return;
    }
    // A merge needs both bases, so with one of them caught the other just rides on.
    if (currentEmoticons[0]->clicked || currentEmoticons[1]->clicked) {
        playEmoticonPath();
        return;
    }
    for (int i = 0; i < 3; ++i) {
        currentEmoticons[static_cast<std::size_t>(i)]->visible = i == 2;
        currentEmoticons[static_cast<std::size_t>(i)]->mouseEnabled = i == 2;
    }
    sounds().playSound(sound::merge, false);
    // The two swirl into one.
    KVB_Emoticon& mix = *currentEmoticons[2];
    mix.scaleX = mix.scaleY = mixStartScale;
    tween(mix, mixPopSeconds).scale(1).ease({Ease::Back, Ease::Out});
    // Prompt 4 holds the merge here. No continuation is set, because hideTask() sets it when the
    // button closes the prompt, and a tap on the mix ends the ride.
    if (_taskCount == 3) {
        showTask();
        return;
    }
    // A tap on the mix within this second clears currentEmoticons, and playEmoticonPath() would
    // then throw in at(). The tap also raises ride_, so the late call drops out: it captured 1 and
    // finds 2.
    const int ride = ride_;
    delayedCall(mergeSeconds, this, [this, ride] {
        if (ride == ride_) {
            playEmoticonPath();
        }
    });
}

// Hides the mix again and brings back the bases that were not tapped. After an untouched merge
// both return; if base 0 was caught, only base 1 does.
void KVB_GameScreen::playEmoticonPath() {
    for (std::size_t i = 0; i < 3; ++i) {
        KVB_Emoticon& emoticon = *currentEmoticons.at(i);
        emoticon.visible = i != 2 && !emoticon.clicked;
        emoticon.mouseEnabled = emoticon.visible;
    }
    path().play();
}

void KVB_GameScreen::onPathEnd() {
    resetEmoticonPath();
}

// Ends a ride, whether the path has run out or the player has caught all there was to catch, and
// sets up the next one.
void KVB_GameScreen::resetEmoticonPath() {
    for (const Ref<KVB_Emoticon>& emoticon : currentEmoticons) {
        emoticon->removeFromParent();
    }
    currentEmoticons.clear();
    path().gotoAndStop(1);
    path().visible = false;
    ++ride_;
    delayedCall(restSeconds, this, &KVB_GameScreen::showThinkBubble);
}

void KVB_GameScreen::onEmoticon(KVB_Emoticon& emoticon) {
    // Comes before the win check, since hideTask() restarts the game timer, which a win has to
    // stop for good.
    if (const MovieClip* task = _taskMc.get(); task != nullptr && task->visible) {
        hideTask(false);
    }
    emoticon.clicked = true;
    sounds().playSound(sound::tap, false);
    const int flask = fill(emoticon.type);
    // A feeling that no flask wants gets its burst as well, marked "0", and is used up like any
    // other.
    Ref<MovieClip> burst = makeClip("KVB_CatchBurst", {{"wanted", flask >= 0 ? "1" : "0"}});
    burst->moveTo(stageToLocal(emoticon.localToStage({0, 0})));
    addChild(burst);
    if (flask >= 0) {
        const std::string label = headLabel(level_->emotions.at(static_cast<std::size_t>(flask)));
        UI().clip("char_0.head").gotoAndStop(label);
        UI().clip("char_1.head").gotoAndStop(label);
        delayedCall(headSeconds, this, &KVB_GameScreen::resetChars);
        sounds().playSound(sound::fill, false);
        updateHud();
    }
    if (isWin()) {
        gameTimer->stop();
        path().stop();
        switchTo<KVB_GameWinScreen>();
        return;
    }
    // Nothing is left to catch once the mix or both bases are taken, so the ride ends early. The
    // reset drops the list's reference to the emoticon, so don't use it afterwards; a single
    // caught base is only hidden and its partner rides on.
    if (emoticon.isComb || (currentEmoticons[0]->clicked && currentEmoticons[1]->clicked)) {
        resetEmoticonPath();
    } else {
        emoticon.visible = false;
        emoticon.mouseEnabled = false;
    }
}

// On the first level type 3 is the third target, so this returns 2, while type 2 returns -1. A
// flask that is already full still counts as wanting its type.
int KVB_GameScreen::fill(int type) {
    const auto wanted = std::ranges::find(level_->targets, type);
    if (wanted == level_->targets.end()) {
        return -1;
    }
    const auto flask = static_cast<std::size_t>(wanted - level_->targets.begin());
    // Capped because the steps need not divide 100: with 34 a flask goes 34, 68 and then 100
    // instead of 102.
    fillAmount.at(flask) = std::min(100, fillAmount.at(flask) + level_->fillAmount);
    return static_cast<int>(flask);
}

void KVB_GameScreen::resetChars() {
    UI().clip("char_0.head").gotoAndStop(1);
    UI().clip("char_1.head").gotoAndStop(1);
}

bool KVB_GameScreen::isWin() const {
    return std::ranges::all_of(fillAmount, [](int fill) { return fill >= 100; });
}

void KVB_GameScreen::updateHud() {
    const ChapterText& texts = Hub::chapterTxt();
    for (int i = 0; i < flasks; ++i) {
        MovieClip& flask = UI().clip(indexed("bottle_", i) + ".flask");
        const int fill = fillAmount.at(static_cast<std::size_t>(i));
        // Rounds up, so that a small fill already shows: 25 percent of a 50-frame flask is 12.5
        // and gives frame 13. An empty flask gives 0, which the clamp lifts to frame 1.
        const int frame = static_cast<int>(std::ceil(fill * flask.totalFrames() / 100.0));
        flask.gotoAndStop(std::clamp(frame, 1, flask.totalFrames()));
        // The third flask keeps its feeling secret during play; the win screen names it.
        UI().text(indexed("flask_txt_", i))
            .setText(
                i == 2 ? std::string("?")
                       : texts.cell(labelCellOf(level_->emotions.at(static_cast<std::size_t>(i)))));
    }
    UI().text("timer_txt").setText(kit::clockText(level_->gameTime - gameTimer->currentCount()));
}

void KVB_GameScreen::onGameTime() {
    updateHud();
}

void KVB_GameScreen::onGameTimeComplete() {
    // Makes a pending merge continuation stale, so it cannot set the path going again after the
    // clock has run out.
    ++ride_;
    killAllTweens();
    path().stop();
    switchTo<KVB_GameOverScreen>();
}

void KVB_GameScreen::showHint() {
    MovieClip& hint = UI().clip("hint_mc");
    hint.gotoAndStop(static_cast<int>(KVB_GameVariables::currentLevel) + 1);
    hint.visible = true;
}

void KVB_GameScreen::hideHint() {
    UI().child("hint_mc").visible = false;
}

// Moves on to the next prompt and shows it, reading cells 32 to 36 for prompts 1 to 5. It needs
// _taskMc, which only the first level creates.
void KVB_GameScreen::showTask() {
    MovieClip& task = *_taskMc;
    ++_taskCount;
    task.gotoAndStop(_taskCount);
    task.text("txt").setText(Hub::chapterTxt().cell(cell::firstPrompt - 1 + _taskCount));
    task.visible = true;
    if (_taskCount == 1) {
        // Added once, at prompt 1, and kept for the later ones. A second listener would make one
        // click close two prompts.
        addListener(task.child("PlayagnBtn"), event::click, [this] { hideTask(true); });
    }
    // Prompt 2 follows prompt 1 without a resume between them. Pausing again would find the path
    // already stopped and overwrite pathWasPlaying_ with false, so the ride would not go on.
    if (!paused_) {
        pauseGame();
    }
    // Prompts 2 to 4 ask for a tap on the ride itself, so the lock is lifted while they show;
    // under 1 and 5 it stays.
    if (_taskCount >= 2 && _taskCount <= 4) {
        enableTap();
    }
}

void KVB_GameScreen::hideTask(bool byButton) {
    MovieClip& task = *_taskMc;
    if (!task.visible) {
        return;
    }
    task.visible = false;
    if (_taskCount == 1) {
        showTask();
        return;
    }
    resumeGame();
    // Prompt 3 follows prompt 2 after 0.8 seconds of play. Closing prompt 3 schedules nothing,
    // since onBubbleMet() raises the fourth, and addEmoticons() raises the fifth on a later ride.
    if (_taskCount == 2) {
        delayedCall(thirdPromptSeconds, this, &KVB_GameScreen::showTask);
    } else if (_taskCount == 4 && byButton && rideUnderWay()) {
        // The merge that the prompt held up goes on for its usual moment.
        const int ride = ride_;
        delayedCall(mergeSeconds, this, [this, ride] {
            if (ride == ride_) {
                playEmoticonPath();
            }
        });
    } else if (_taskCount == lastPrompt) {
        enableTap();
    }
}

void KVB_GameScreen::pauseGame() {
    paused_ = true;
    gameTimer->stop();
    pauseAllTweens();
    pathWasPlaying_ = path().isPlaying();
    path().stop();
}

void KVB_GameScreen::resumeGame() {
    paused_ = false;
    gameTimer->start();
    resumeAllTweens();
    // Restores the state found by pauseGame(): a path that stood still when the prompt came up is
    // not set moving here.
    if (pathWasPlaying_) {
        path().play();
    }
}

void KVB_GameScreen::enableTap() {
    UI().setTouchable(true);
}

void KVB_GameScreen::disableTap() {
    UI().setTouchable(false);
}

} // namespace tv::flaskflirt
