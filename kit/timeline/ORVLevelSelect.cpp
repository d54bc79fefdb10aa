/*
 * Sets up one tile for each level of the record and carries a press of an open tile to the
 * document. Only open tiles get a click listener; a locked one has its own look, no hand cursor
 * and no dip under a press.
 */
#include "kit/timeline/ORVLevelSelect.hpp"

#include "kit/timeline/ChapterDocument.hpp"
#include "runtime/text/TextField.hpp"

namespace tv::kit {

void ORVLevelSelect::init() {
    const GameObj& record = document().gameObj();
    for (int level = 1; level <= record.levelCount(); ++level) {
        const LevelData tile{clip("level_" + std::to_string(level)), level,
                             record.isUnlocked(level)};
        // The look picks the tile's frame, so it comes before the search for the children on that
        // frame.
        enableDisableLevel(tile);
        if (auto* number = tile.clip.find<TextField>("id_txt")) {
            number->setText(level);
        }
        if (auto* picture = tile.clip.find<MovieClip>("InnerMc")) {
            picture->gotoAndStop(level);
        }
        dressTile(tile);
    }
}

void ORVLevelSelect::enableDisableLevel(const LevelData& tile) {
    const LevelSelectOptions& options = document().options().levelSelect;
    const TileLook& look = tile.isUnlocked ? options.unlocked : options.locked;
    if (look.frame) {
        tile.clip.gotoAndStop(*look.frame);
    }
    tile.clip.alpha = look.alpha;

    // A tile may have its own btn for the press; otherwise the whole tile is the button.
    Sprite* inner = tile.clip.find<Sprite>("btn");
    Sprite& button = inner != nullptr ? *inner : tile.clip;
    button.handCursor = tile.isUnlocked;
    if (tile.isUnlocked) {
        // The number is copied, as the tile data ends with its turn of the loop.
        button.on(event::click, this, [this, level = tile.levelNum] { onClick(level); });
    } else {
        button.dipsUnderPress = false;
    }
}

void ORVLevelSelect::onClick(int levelNum) {
    const LevelSelectOptions& options = document().options().levelSelect;
    for (const std::string& name : options.logOnPress) {
        Hub::logEvent(name);
    }
    Hub::send(options.eventsOnPress);
    if (options.stopsSoundsOnPress) {
        sounds().removeAllSounds();
    }
    // This comes last, as it closes the overlay and starts the level.
    document().levelSelectBtnHandler(levelNum);
}

} // namespace tv::kit
