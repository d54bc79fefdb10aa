/*
 * Sets up the chapter's root and ties the shared document flow to the game clip. The options give
 * the starting save record and the look of the level select; the overrides then pass level choices
 * and replays on to Game. A chosen level goes into gamelevel, from which Game builds the suitor's
 * profile.
 */
#include "chapters/suppersway/shell/DocumentClass.hpp"

#include "chapters/suppersway/Rules.hpp"
#include "chapters/suppersway/shell/Game.hpp"
#include "chapters/suppersway/shell/LevelSelect.hpp"
#include "runtime/modules/Module.hpp"

namespace tv::suppersway {
namespace {

// Scores and stars start with one zero per suitor, and LevelSelect reads the stars by suitor
// number less one. The best scores are a fixed list in the same record.
kit::DocumentOptions documentOptions() {
    return {
        .record = {._orvGameId = "1577",
                   ._levelCompleted = kit::firstUnlocked(suitorCount),
                   ._levelScore = Value::repeated(suitorCount, 0),
                   ._bestScore = Value::list({1000, 4920, 4870, 5100, 6510, 6000}),
                   ._stars = Value::repeated(suitorCount, 0),
                   .starsKey = "star"},
        .gate = kit::DocumentOptions::Gate::OnStage,
        .firstScreen = "gameStart",
        // The chapter runs on under the hub's pause; only the hub's volume silences it.
        .followsLifeCycle = false,
        .levelSelect = {.clip = "ORVLevelSelect",
                        // The music started at Play goes on.
                        .stopsSounds = false,
                        .unlocked = {Frame(1), 1},
                        .locked = {Frame(2), 0.6}},
    };
}

} // namespace

DocumentClass::DocumentClass() : ChapterDocument(documentOptions()) {
    on("gameLevelSelect", this, [this] { orvLevelSelect(); });
}

void DocumentClass::bindClips(ClipLibrary& library) {
    library.bind<Game>("Game");
    library.bind<LevelSelect>("ORVLevelSelect");
    Game::bindClips(library);
}

Game& DocumentClass::game_mc() const {
    return child<Game>("game_mc");
}

Ref<kit::ORVLevelSelect> DocumentClass::makeLevelSelect(const ClipSource& source) {
    return make<LevelSelect>(source);
}

// gamelevel has to be set first, since CallAfterLevelSelect takes the suitor from it.
void DocumentClass::startLevel(int levelNum) {
    game_mc().gamelevel = levelNum;
    game_mc().CallAfterLevelSelect();
}

void DocumentClass::skipLevel() {
    game_mc().level += 1;
}

void DocumentClass::playAgainWin() {
    orvLevelSelect();
}

// gamelevel is unchanged after a loss, so this returns to the same suitor's profile, whereas a win
// leads back to the level select.
void DocumentClass::playAgainLose() {
    game_mc().CallAfterLevelSelect();
}

} // namespace tv::suppersway

TUVALYN_MODULE(tv::suppersway::DocumentClass)
