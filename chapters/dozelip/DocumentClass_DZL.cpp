/*
 * Sets up the module's store, sound and first screen, then hands play over to the game clip. Level
 * choices, pauses and resumes reach this root from the kit and are passed on to that clip, which
 * is looked up afresh each time. A connectivity monitor is probed at the start and again on every
 * network change.
 */
#include "chapters/dozelip/DocumentClass_DZL.hpp"

#include "chapters/dozelip/GameStage.hpp"
#include "chapters/dozelip/IdleLoop.hpp"
#include "chapters/dozelip/ORVLevelSelect_DZL.hpp"
#include "runtime/Engine.hpp"
#include "runtime/modules/Module.hpp"

namespace tv::dozelip {
namespace {

// The level select walks _levelScore and reads _bestScore at the same index, so the two lists must
// stay equally long.
kit::DocumentOptions documentOptions() {
    return {
        .record = {._orvGameId = "1111",
                   ._levelCompleted = kit::firstUnlocked(endlessSlot),
                   ._levelScore = Value::repeated(6, 0),
                   ._bestScore = Value::list({1000, 4920, 4870, 5100, 6510, 6000}),
                   ._endlessScore = 0,
                   ._bestTIME = "0:0",
                   .pushKeys = kit::GameObj::PushKeys::Fixed},
        .sound = {.ambient = true, .tellsHub = true},
        .gate = kit::DocumentOptions::Gate::AfterLoading,
        .firstScreen = "gameScreen",
        .muteButton = {"kit.volumeControl", Point{980, -50}},
        .levelSelect = {.position = {325, 246},
                        .music = std::string(sound::intro),
                        .eventsOnOpening = {stageEvent::hideYoYo},
                        .eventsOnPress = {stageEvent::showBottomBanner}},
    };
}

} // namespace

DocumentClass_DZL::DocumentClass_DZL() : ChapterDocument(documentOptions()) {
    addFrameScript("gameScreen", this, &DocumentClass_DZL::onGameScreen);
    monitor_.probe();
    engine().application().on(event::networkChange, this, [this] { monitor_.probe(); });
}

void DocumentClass_DZL::bindClips(ClipLibrary& library) {
    library.bind<GameStage>("GameStage");
    library.bind<IdleLoop>("IdleLoop");
}

void DocumentClass_DZL::onGameScreen() {
    hideYoYo();
    createVolumeControl();
    sounds().switchMusic(sound::intro);
}

GameStage* DocumentClass_DZL::game_mc() const {
    return find<GameStage>("game_mc");
}

// The clip is used without a test, so this must not be called while the module is still loading.
void DocumentClass_DZL::startLevel(int levelNum) {
    game_mc()->choose(levelNum);
}

// A pause can arrive during loading, when there is no game clip yet, and then there is nothing to
// stop.
void DocumentClass_DZL::pauseGame() {
    if (GameStage* game = game_mc()) {
        game->timePause(true);
    }
}

void DocumentClass_DZL::resumeGame() {
    if (GameStage* game = game_mc()) {
        game->timePause(false);
    }
}

Ref<kit::ORVLevelSelect> DocumentClass_DZL::makeLevelSelect(const ClipSource& source) {
    return make<ORVLevelSelect_DZL>(source);
}

} // namespace tv::dozelip

TUVALYN_MODULE(tv::dozelip::DocumentClass_DZL)
