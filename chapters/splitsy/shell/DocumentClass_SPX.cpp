/*
 * Runs the chapter by frame labels: the title, each level and the three end frames have a script,
 * and moving the root to a label is what starts the next step. A level frame starts its level
 * clip, which reports back through endLevel; that picks an end frame, whose script stops the
 * sounds, logs, wires the buttons and stores progress. The buttons lead on to a level frame or to
 * level select. All of this shares `level`, which the level frames set, onNext raises, and the end
 * screens and logs read.
 */
#include "chapters/splitsy/shell/DocumentClass_SPX.hpp"

#include "chapters/splitsy/level/Level_SPX.hpp"
#include "runtime/modules/Module.hpp"
#include "runtime/text/TextField.hpp"

namespace tv::splitsy {
namespace {

constexpr std::string_view titleLabel = "gameintro";
constexpr std::string_view wonLabel = "lvlcmplt";
constexpr std::string_view lostLabel = "gameovr";
constexpr std::string_view completedLabel = "win";
// Play again stands here on the last level's lose frame, where no Next is.
constexpr double playAgainAlone = 400;
constexpr double lockedAlpha = 0.5;

kit::DocumentOptions documentOptions() {
    return {
        .record = {._orvGameId = "1272",
                   ._levelCompleted = kit::firstUnlocked(levelCount),
                   ._levelScore = Value::repeated(levelCount, 0),
                   ._bestScore = Value::repeated(levelCount, 5000)},
        .gate = kit::DocumentOptions::Gate::AfterLoading,
        .firstScreen = std::string(titleLabel),
        // It stands off the stage: the hub's sound toggle is the one that players use.
        .muteButton = {"kit.volumeControl", Point{-400, -400}},
        .levelSelect = {.eventsOnOpening = {stageEvent::showTopBanner},
                        .logOnPress = {"Start Screen", "SPZ - Start Screen"}},
    };
}

// Each button of the root shows its text in its field `txt`.
void label(const Sprite& root, const std::string& button, const std::string& key) {
    root.child<TextField>(button + ".txt").setText(kit::Hub::chapterTxt()[key]);
}

} // namespace

DocumentClass_SPX::DocumentClass_SPX() : ChapterDocument(documentOptions()) {
    // Whenever frame 1 runs, the visit starts over: level 1 again, and no losses counted towards
    // an unlock.
    addFrameScript(1, this, [this] {
        level = 1;
        levelLoseTime.restart();
        hideYoYo();
    });
    addFrameScript(titleLabel, this, &DocumentClass_SPX::showTitle);
    for (int levelNum = 1; levelNum <= levelCount; ++levelNum) {
        // levelNum is captured by value because the script runs long after this loop has ended.
        addFrameScript(lvl.at(levelNum), this, [this, levelNum] { onLevelFrame(levelNum); });
    }
    addFrameScript(wonLabel, this, &DocumentClass_SPX::onLevelComplete);
    addFrameScript(lostLabel, this, &DocumentClass_SPX::onGameOver);
    addFrameScript(completedLabel, this, &DocumentClass_SPX::onGameWin);
}

// onLevelFrame asks for `lvl_mc` as a Level_SPX, so that symbol has to be bound to its class
// before a level frame is shown.
void DocumentClass_SPX::bindClips(ClipLibrary& library) {
    library.bind<Level_SPX>("Level_SPX");
    library.bind<Man_SPX>("Man_SPX");
    library.bind<Girl_SPX>("Girl_SPX");
}

void DocumentClass_SPX::showTitle() {
    createVolumeControl();
    kit::sounds().removeAllSounds();
    label(*this, "start_btn", "B");
    child("start_btn").on(event::click, this, &DocumentClass_SPX::onPlay);
}

void DocumentClass_SPX::onPlay() {
    logEvent("SPZ - Start game");
    // The listener comes off on leaving, since showTitle adds it again each time the title frame
    // runs.
    child("start_btn").off(event::click, this);
    orvLevelSelect();
}

// The end screens show the YoYo, so it is hidden here before the base class opens level select.
void DocumentClass_SPX::orvLevelSelect() {
    hideYoYo();
    ChapterDocument::orvLevelSelect();
}

void DocumentClass_SPX::startLevel(int levelNum) {
    goToLevel(levelNum);
}

// Level select, Next and Play again all come through here. Only the playhead moves; the frame's
// script does the rest, so levelNum must be one of the 1 to levelCount that the constructor gave a
// script.
void DocumentClass_SPX::goToLevel(int levelNum) {
    gotoAndStop(lvl.at(levelNum));
}

void DocumentClass_SPX::onLevelFrame(int levelNum) {
    // Set here as well as in onNext, because startLevel jumps to the frame without touching
    // `level`.
    level = levelNum;
    kit::sounds().removeAllSounds();
    kit::sounds().playSound(rulesOf(levelNum).music);
    // Level 1 turns the sound back on each time it starts, on a replay too; later levels leave the
    // setting as it is.
    if (levelNum == 1) {
        raiseWidgets();
        if (vc() != nullptr) {
            vc()->setMuted(false);
        }
        kit::sounds().unMuteAllMusic();
    }
    send(stageEvent::showBottomMiniBanner);
    logEvent("SPZ - Start Level " + std::to_string(levelNum));
    // The clip starts last, when `level` and the music are already in place.
    child<Level_SPX>("lvl_mc").start(levelNum);
}

// A loss goes to the same frame on every level. A win goes to "lvlcmplt" while a level follows and
// to "win" on the last: with three levels, winning 2 gives the first and winning 3 the second.
void DocumentClass_SPX::endLevel(bool won) {
    if (!won) {
        gotoAndStop(lostLabel);
    } else {
        gotoAndStop(level < levelCount ? wonLabel : completedLabel);
    }
}

// Callers play their own win or lose sound after this call, since it silences everything first.
// The result text ends in a space, so level 2 logs "SPZ - Win Level 2".
void DocumentClass_SPX::beginEndScreen(const std::string& result) {
    kit::sounds().removeAllSounds();
    logEvent(result + std::to_string(level));
    logEvent("End Screen");
    logEvent("SPZ - End Screen");
    send({stageEvent::showYoYo, stageEvent::checkInterstitial, stageEvent::showTopBanner});
}

// For Next only the text is set here. Its click is left to the caller, because a win restarts the
// loss count and a loss may find the next level locked.
void DocumentClass_SPX::wireEndButtons(bool withNext) {
    if (withNext) {
        label(*this, "next_btn", "L");
    }
    label(*this, "playAgain_btn", "K");
    label(*this, "levelSelect_btn", "M");
    label(*this, "snap_rate_us", "N");
    child("playAgain_btn").on(event::click, this, &DocumentClass_SPX::onPlayAgain);
    child("levelSelect_btn").on(event::click, this, [this] { orvLevelSelect(); });
    sendOnClick(child("snap_rate_us"), stageEvent::rateUs);
    sendOnClick(child("snap_more_games"), stageEvent::showMoreGames);
    sendOnClick(child("share_btn"), stageEvent::achievements);
}

void DocumentClass_SPX::onLevelComplete() {
    beginEndScreen("SPZ - Win Level ");
    kit::sounds().playSound("WinSound_SPX");
    wireEndButtons(true);
    child("next_btn").on(event::click, this, [this] {
        // The loss count restarts on Next after a win, not on the win itself. Play again, and Next
        // on the lose frame, keep it.
        levelLoseTime.restart();
        onNext();
    });
    Sprite& panel = child<Sprite>("levelWin");
    for (const auto& [field, key] : {std::pair{"txt1", "H"}, {"txt2", "I"}, {"txt3", "J"}}) {
        panel.child<TextField>(field).setText(chapterTxt()[key]);
    }
    const int nextLevel = level + 1;
    if (nextLevel <= levelCount && !gameObj().isUnlocked(nextLevel)) {
        gameObj().unlock(nextLevel);
    }
    flushSharedObjectData();
}

void DocumentClass_SPX::onGameOver() {
    beginEndScreen("SPZ - Lose Level ");
    kit::sounds().playSound("LoseSound_SPX");
    // The loss is counted before Next is set up below, so a level that this very loss unlocks can
    // be entered from this screen.
    if (levelLoseTime.countLoss(gameObj(), level)) {
        flushSharedObjectData();
    }
    const bool last = level == levelCount;
    wireEndButtons(!last);
    Sprite& panel = child<Sprite>("levelLose");
    panel.child<TextField>("txt1").setText(chapterTxt()["O"]);
    panel.child<TextField>("txt2").setText(chapterTxt()["P"]);

    DisplayObject& next = child("next_btn");
    next.visible = !last;
    if (last) {
        child("playAgain_btn").x = playAgainAlone;
    } else {
        const bool open = gameObj().isUnlocked(level + 1);
        // A locked Next is dimmed, takes no mouse and gets no handler. Both properties are set in
        // either case, so nothing depends on an earlier loss.
        next.alpha = open ? 1 : lockedAlpha;
        next.mouseEnabled = open;
        if (open) {
            next.on(event::click, this, &DocumentClass_SPX::onNext);
        }
    }
    flushSharedObjectData();
}

// endLevel comes here only for the last level, so there is nothing to unlock and no Next to wire.
void DocumentClass_SPX::onGameWin() {
    beginEndScreen("SPZ - Win Level ");
    kit::sounds().playSound("GameComplete_SPX");
    send(stageEvent::chapterCompleted);
    unlockAchievement("ACH_12");
    wireEndButtons(false);
    Sprite& panel = child<Sprite>("levelWin");
    for (const auto& [field, key] : {std::pair{"txt1", "Q"}, {"txt2", "I"}, {"txt3", "S"}}) {
        panel.child<TextField>(field).setText(chapterTxt()[key]);
    }
    flushSharedObjectData();
}

// Must not be reached on the last level, where lvl has no following entry. The win frame with Next
// is shown only below levelCount, and the lose frame gives Next no handler on the last level.
void DocumentClass_SPX::onNext() {
    ++level;
    hideYoYo();
    goToLevel(level);
}

void DocumentClass_SPX::onPlayAgain() {
    logEvent("SPZ - Try Again", {{"Properties", "Level " + std::to_string(level)}});
    hideYoYo();
    goToLevel(level);
}

} // namespace tv::splitsy

TUVALYN_MODULE(tv::splitsy::DocumentClass_SPX)
