/*
 * Runs the chapter's outer flow: a title frame, then the frame "myGame" with the game clip, and
 * back to the title after either ending. Reaching "gameStart" runs onTitle, which arms the play
 * button, and its click leads on to the game. Pause and resume calls are handed to the game clip's
 * countdown when that clip is on stage.
 */
#include "chapters/hedgewink/shell/DocumentClass_HGW.hpp"

#include "chapters/hedgewink/scenes/Sequence.hpp"
#include "chapters/hedgewink/shell/Game_mc_3.hpp"
#include "runtime/modules/Module.hpp"

namespace tv::hedgewink {
namespace {

// The store keeps six levels' lists, though the chapter has one level.
constexpr int storedLevels = 6;
// Where the mute button stands once the first game is over, above the stage.
constexpr double raisedMuteY = -135;

// The score and best-score lists run in parallel, one entry a stored level, so a change to
// storedLevels needs a matching change to the six best scores written out here.
kit::DocumentOptions documentOptions() {
    return {
        .record = {._orvGameId = "318605274",
                   ._levelCompleted = kit::firstUnlocked(storedLevels),
                   ._levelScore = Value::repeated(storedLevels, 0),
                   ._bestScore = Value::list({1000, 4920, 4870, 5100, 6510, 6000}),
                   .pushKeys = kit::GameObj::PushKeys::ReadBack},
        .sound = {.ambient = true, .tellsHub = true},
        .gate = kit::DocumentOptions::Gate::AfterLoading,
        .firstScreen = "gameStart",
        .muteButton = {"kit.volumeControl", Point{990, -50}},
        .levelSelect = {.clip = ""},
    };
}

} // namespace

DocumentClass_HGW::DocumentClass_HGW() : ChapterDocument(documentOptions()) {
    addFrameScript("gameStart", this, &DocumentClass_HGW::onTitle);
}

void DocumentClass_HGW::bindClips(ClipLibrary& library) {
    library.bind<Game_mc_3>("Game_mc_3");
    library.bind<Sequence>("Sequence");
}

Game_mc_3* DocumentClass_HGW::game_mc() const {
    return find<Game_mc_3>("game_mc");
}

void DocumentClass_HGW::onTitle() {
    stop();
    createVolumeControl();
    send({stageEvent::hideYoYo, stageEvent::hideBanner});
    child("playBtn").on(event::click, this, &DocumentClass_HGW::onPlay);
    kit::sounds().removeAllSounds();
    kit::sounds().playSound("IntroSound_HGW");
}

void DocumentClass_HGW::onPlay() {
    // onTitle attaches this listener on each visit to the title, so it is taken off here to keep
    // one click from starting the game twice.
    child("playBtn").off(event::click, this);
    logEvent("HGW - Start game");
    gotoAndStop("myGame");
}

void DocumentClass_HGW::backToTitle() {
    hideYoYo();
    gotoAndStop("gameStart");
    raiseWidgets();
    kit::VolumeControl& muteButton = createVolumeControl();
    muteButton.visible = true;
    // Lifts the button 85 units above the y of -50 given in the document options.
    muteButton.y = raisedMuteY;
}

void DocumentClass_HGW::pauseGame() {
    if (Game_mc_3* game = game_mc()) {
        game->stopGameTimer();
    }
}

// Safe to call after an ending too: startGameTimer checks timerCall, which endGameTimer has
// cleared by then.
void DocumentClass_HGW::resumeGame() {
    if (Game_mc_3* game = game_mc()) {
        game->startGameTimer();
    }
}

} // namespace tv::hedgewink

TUVALYN_MODULE(tv::hedgewink::DocumentClass_HGW)
