/*
 * Runs the chapter from its title through the level select and the game to one of three end
 * screens. The root timeline drives it: methods jump to a label, and the frame script hung on that
 * label does the work of the screen. The current level and score live here, where the end screens
 * read them for logging and for their overlays. The Back key is handled here too, with a question
 * before quitting.
 */
#include "chapters/dorkbolt/shell/Document.hpp"

#include "chapters/dorkbolt/games/KissGame.hpp"
#include "chapters/dorkbolt/games/PushAway.hpp"
#include "chapters/dorkbolt/run/Runner.hpp"
#include "chapters/dorkbolt/shell/Overlays.hpp"
#include "runtime/Engine.hpp"
#include "runtime/modules/Module.hpp"

namespace tv::dorkbolt {
namespace {

constexpr std::string_view gameLabel = "lblgame";

// The constructor hangs the end-screen scripts on these labels and showEndScreen jumps to them, so
// both must go through this one function.
constexpr std::string_view labelOf(Outcome outcome) {
    switch (outcome) {
    case Outcome::Won:
        return "levelcomplete";
    case Outcome::OutOfLives:
        return "game_over";
    case Outcome::OutOfTime:
        return "hunkLose";
    }
    return {};
}

kit::DocumentOptions documentOptions() {
    return {
        .record = {._orvGameId = "1343",
                   ._levelCompleted = kit::firstUnlocked(levelCount),
                   ._levelScore = Value::repeated(levelCount, 0),
                   ._bestScore = Value::repeated(levelCount, 10000)},
        .sound = {.ambient = true},
        .storeSetUp = kit::DocumentOptions::StoreSetUp::ByChapter,
        .levelSelect = {.eventsOnOpening = {stageEvent::showTopBanner},
                        .unlocked = {},
                        .locked = {}},
        .endScreens = {.eventsOnOpening = {stageEvent::checkInterstitial}},
    };
}

} // namespace

DKB_DocumentClass::DKB_DocumentClass() : ChapterDocument(documentOptions()) {
    engine().application().on(event::keyDown, this, &DKB_DocumentClass::handleKeys);
    addFrameScript(1, this, &DKB_DocumentClass::showTitle);
    addFrameScript(gameLabel, this, [this] { clip("game_mc").gotoAndStop("game"); });
    addFrameScript(labelOf(Outcome::Won), this, &DKB_DocumentClass::onLevelComplete);
    addFrameScript(labelOf(Outcome::OutOfLives), this, &DKB_DocumentClass::onGameOver);
    addFrameScript(labelOf(Outcome::OutOfTime), this, &DKB_DocumentClass::onHunkLose);
}

void DKB_DocumentClass::bindClips(ClipLibrary& library) {
    library.bind<Runner>("Runner");
    library.bind<PushAway>("PushAway");
    library.bind<KissGame>("KissGame");
}

// The mute button stays hidden for good: the hub's sound toggle is the one that players use.
void DKB_DocumentClass::showTitle() {
    // Nothing that was playing before carries over into the title.
    kit::sounds().removeAllSounds();
    kit::VolumeControl& muteButton = createVolumeControl();
    muteButton.setMuted(true);
    muteButton.visible = false;
    // The options leave setting up the store to the chapter, so it is done here, before the button
    // can lead to the level select.
    initSharedObjectData();
    child("startgame_btn").on(event::click, this, &DKB_DocumentClass::Instru_Func);
}

void DKB_DocumentClass::Instru_Func() {
    logEvent("DKZ - Start Game");
    // Taken off first, so that another click cannot log a second start or open the level select
    // again.
    child("startgame_btn").off(event::click, this);
    showTopBanner();
    orvLevelSelect();
}

void DKB_DocumentClass::orvLevelSelect() {
    // The level select covers the whole stage, so nothing needs drawing beneath it.
    for (const Ref<DisplayObject>& covered : children()) {
        // Done before the base class opens the level select, so the loop meets only what was on
        // the stage already.
        covered->visible = false;
    }
    ChapterDocument::orvLevelSelect();
    onResumeGame();
}

void DKB_DocumentClass::startLevel(int levelNum) {
    // The title set the volume control to muted, so the music is released before the game frame is
    // entered.
    kit::sounds().unMuteAllMusic();
    level = levelNum;
    gotoAndStop(gameLabel);
}

// The level goes up before anything is logged, so leaving level 3 logs "DKZ - Start Level 4". No
// upper bound is tested here: the caller must be below levelCount.
void DKB_DocumentClass::skipLevel() {
    ++level;
    logLevel("DKZ - Start Level ");
    score = 0;
    gotoAndStop(gameLabel);
}

// Keeps the level and clears only the score, so the game frame is entered again for the same
// level.
void DKB_DocumentClass::playAgainLose() {
    logEvent("DKZ - Play Again", {{"Properties", "Level " + std::to_string(endedLevel())}});
    score = 0;
    gotoAndStop(gameLabel);
}

// Only moves the playhead. The sounds, logging and overlay follow from the script on that frame,
// so level and score must be final before this is called.
void DKB_DocumentClass::showEndScreen(Outcome outcome) {
    gotoAndStop(labelOf(outcome));
}

// The part that all three end screens share, run before any of them opens its overlay.
void DKB_DocumentClass::beginEndScreen() {
    kit::sounds().removeAllSounds();
    showTopBanner();
}

void DKB_DocumentClass::onLevelComplete() {
    beginEndScreen();
    logEvent("End Screen");
    logLevel("DKZ - Win Level ");
    logEvent("DKZ - End Screen");
    send({stageEvent::showYoYo, stageEvent::checkInterstitial});
    doLevelWin(score, level);
    // The clip's frames go by level number, so a new level needs a frame of its own here, as it
    // does in hunkMC.
    clip("couple_MC").gotoAndStop(level);
}

void DKB_DocumentClass::onGameOver() {
    beginEndScreen();
    logEvent("End Screen");
    logLevel("DKZ - Lose Level ");
    logEvent("DKZ - End Screen");
    send({stageEvent::showYoYo, stageEvent::checkInterstitial});
    // The second argument tells whether a next level exists. This chapter's game over overlay
    // ignores it, as it does the type, and works the same thing out from the level.
    doGameOver("gameOver", level < levelCount, level);
}

void DKB_DocumentClass::onHunkLose() {
    beginEndScreen();
    logLevel("DKZ - Lose Level ");
    logEvent("End Screen");
    logEvent("DKZ - End Screen");
    clip("hunkMC").gotoAndStop(level);
    doGameOver("gameOver", level < levelCount, level);
    send({stageEvent::showYoYo, stageEvent::checkInterstitial});
}

// The event must end in a space, since the number is put straight after it: "DKZ - Win Level "
// becomes "DKZ - Win Level 2".
void DKB_DocumentClass::logLevel(const std::string& event) const {
    logEvent(event + std::to_string(level));
}

// This and the two factories below put the chapter's own overlays in place of the kit's.
Ref<kit::ORVLevelSelect> DKB_DocumentClass::makeLevelSelect(const ClipSource& source) {
    return make<DKB_ORVLevelSelect>(source);
}

Ref<kit::ORVLevelWin> DKB_DocumentClass::makeLevelWin(const ClipSource& source) {
    return make<DKB_ORVLevelWin>(source);
}

Ref<kit::ORVGameOver> DKB_DocumentClass::makeGameOver(const ClipSource& source) {
    return make<DKB_ORVGameOver>(source);
}

// The key gets this far only while one of the hub's own alerts is open.
void DKB_DocumentClass::handleKeys(Event& key) {
    if (key.key == Key::Back) {
        showBackAlert();
    }
}

// Behind the hub's leave question it could outlive this module, and "Yes" would do nothing.
void DKB_DocumentClass::showBackAlert() {
    // The order of the tests matters. A device without alerts returns before the flag is touched,
    // while elsewhere the exchange sets the flag and reports its old value, so a second Back
    // during the question does nothing. "No" clears it again.
    if (!context().device().offersAlerts || std::exchange(asksToQuit_, true)) {
        return;
    }
    engine().showAlert({
        .message = "Are you sure you want to quit?",
        .buttons = {{"No", Listener(this, [this] { asksToQuit_ = false; })},
                    {"Yes", Listener(this, [] { engine().quit(); })}},
        .goesFirst = true,
    });
}

} // namespace tv::dorkbolt

TUVALYN_MODULE(tv::dorkbolt::DKB_DocumentClass)
