/*
 * Sets up the chapter and passes its commands on to the game clip. The constructor gives the base
 * class the starting record, the sound and the level selection options, and bindClips ties clip
 * ids to classes. Starting or skipping a level sets the number in the game and then sends its
 * timeline to the game frame; pause and resume go to the current board.
 */
#include "chapters/gownglow/shell/DocumentClass_GWZ.hpp"

#include "chapters/gownglow/Levels.hpp"
#include "chapters/gownglow/shell/Game_GWZ.hpp"
#include "chapters/gownglow/shell/LevelSelect_GWZ.hpp"
#include "runtime/modules/Module.hpp"

namespace tv::gownglow {
namespace {

// The score lists hold one entry for each of the seven levels. The finale is the last, with a best
// score of 0 where the boards have theirs.
kit::DocumentOptions documentOptions() {
    return {
        .record = {._orvGameId = "1546",
                   ._levelCompleted = kit::firstUnlocked(levelCount),
                   ._levelScore = Value::repeated(levelCount, 0),
                   ._bestScore = Value::list({3000, 4000, 4300, 5100, 5100, 5100, 0}),
                   ._currentScore = Value::repeated(levelCount, 0)},
        .sound = {.ambient = true},
        .storeSetUp = kit::DocumentOptions::StoreSetUp::OnStage,
        .levelSelect = {.position = {325, 250},
                        .eventsOnOpening = {stageEvent::hideYoYo},
                        .locked = {Frame(2), 0.6},
                        .eventsOnPress = {stageEvent::hideBanner}},
    };
}

} // namespace

DocumentClass_GWZ::DocumentClass_GWZ() : ChapterDocument(documentOptions()) {}

void DocumentClass_GWZ::bindClips(ClipLibrary& library) {
    // Makes the clip a Game_GWZ, the type that game_mc asks for.
    library.bind<Game_GWZ>("mc_game_1");
    Game_GWZ::bindClips(library);
}

Game_GWZ& DocumentClass_GWZ::game_mc() const {
    return child<Game_GWZ>("game_mc");
}

Ref<kit::ORVLevelSelect> DocumentClass_GWZ::makeLevelSelect(const ClipSource& source) {
    return make<LevelSelect_GWZ>(source);
}

void DocumentClass_GWZ::startLevel(int levelNum) {
    // The level is set before the frame change, because a board reads it when it starts.
    game_mc().level = levelNum;
    game_mc().gotoAndStop("game");
}

void DocumentClass_GWZ::skipLevel() {
    // Skipping board 6 leads to level 7, the finale.
    game_mc().level += 1;
    game_mc().gotoAndStop("game");
}

void DocumentClass_GWZ::pauseGame() {
    game_mc().pauseBoard();
}

void DocumentClass_GWZ::resumeGame() {
    game_mc().resumeBoard();
}

} // namespace tv::gownglow

TUVALYN_MODULE(tv::gownglow::DocumentClass_GWZ)
