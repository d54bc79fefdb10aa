/*
 * Sets up the chapter's root clip: its options, the classes bound to its clips, and the hand-over
 * of a level to the game clip. startLevel puts the chosen level on that clip, begins the round and
 * sends it to its dress-up frame. The game clip comes back here through open and isOpen, to unlock
 * the next level and to ask whether it is unlocked.
 */
#include "chapters/snoopetta/shell/DocumentClass_SNP.hpp"

#include "chapters/snoopetta/Levels.hpp"
#include "chapters/snoopetta/dress/DressUp.hpp"
#include "chapters/snoopetta/photo/PhotoPhase.hpp"
#include "chapters/snoopetta/shell/Snoopetta2_SNP.hpp"
#include "runtime/modules/Module.hpp"

namespace tv::snoopetta {
namespace {

// A tile's picture stands on the frame of its level.
class SNP_ORVLevelSelect : public kit::ORVLevelSelect {
public:
    using ORVLevelSelect::ORVLevelSelect;

private:
    void dressTile(const kit::LevelData& tile) override {
        tile.clip.clip("picture").gotoAndStop("LEVEL" + std::to_string(tile.levelNum));
    }
};

kit::DocumentOptions documentOptions() {
    return {
        .record = {._orvGameId = "1351", ._levelCompleted = kit::firstUnlocked(levelCount)},
        .sound = {.ambient = true, .tellsHub = true},
        .gate = kit::DocumentOptions::Gate::Held,
        .firstScreen = "gameStart",
        .levelSelect = {.stopsSounds = false,
                        .unlocked = {Frame("UNLOCK")},
                        .locked = {Frame("LOCK")},
                        .logOnPress = {"Start Screen", "SNP - Start Screen"}},
    };
}

} // namespace

DocumentClass_SNP::DocumentClass_SNP() : ChapterDocument(documentOptions()) {
    // The hub's sound toggle is the one that players see; this one only keeps the chapter's state.
    addFrameScript(1, this, [this] { createVolumeControl().visible = false; });
}

void DocumentClass_SNP::bindClips(ClipLibrary& library) {
    library.bind<Snoopetta2_SNP>("Snoopetta2_SNP");
    library.bind<DressUp>("DressUp");
    library.bind<PhotoPhase>("PhotoPhase");
}

// A number past the last level, or a level already open, changes nothing, so callers may pass
// level + 1 unchecked. They follow it with flushSharedObjectData.
void DocumentClass_SNP::open(int level) {
    if (level <= gameObj().levelCount() && !gameObj().isUnlocked(level)) {
        gameObj().unlock(level);
    }
}

void DocumentClass_SNP::startLevel(int levelNum) {
    Snoopetta2_SNP& game = game_mc();
    // Set before init, which reads it to choose the instructions and to name the level in the log.
    game.level = levelNum;
    logEvent("SNP - Open " + std::string(levelAt(levelNum).name));
    game.init();
    game.gotoAndStop("DressUp");
}

Snoopetta2_SNP& DocumentClass_SNP::game_mc() const {
    return child<Snoopetta2_SNP>("Game_mc");
}

Ref<kit::ORVLevelSelect> DocumentClass_SNP::makeLevelSelect(const ClipSource& source) {
    return make<SNP_ORVLevelSelect>(source);
}

} // namespace tv::snoopetta

TUVALYN_MODULE(tv::snoopetta::DocumentClass_SNP)
