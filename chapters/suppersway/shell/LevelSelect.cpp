/*
 * Prepares the level select: a stored "skip" switches the tutorial off before the tiles are built,
 * and each tile gets its portrait and stars.
 */
#include "chapters/suppersway/shell/LevelSelect.hpp"

#include "chapters/suppersway/shell/DocumentClass.hpp"
#include "chapters/suppersway/shell/Game.hpp"

namespace tv::suppersway {

void LevelSelect::init() {
    if (Game::shared != nullptr && Game::shared->get("skip").asBool()) {
        Game::isTutorial = false;
    }
    ORVLevelSelect::init();
}

void LevelSelect::dressTile(const kit::LevelData& tile) {
    tile.clip.clip("btn").gotoAndStop(tile.levelNum);
    const Value& stars = DocumentClass::getInstance().gameObj()._stars;
    const int count = stars[tile.levelNum - 1].asInt();
    constexpr int mostStars = 3;
    if (count >= 0 && count <= mostStars) {
        // Star frames are the odd ones: 0 stars show frame 1 and 3 show frame 7.
        tile.clip.clip("starClip").gotoAndStop(count * 2 + 1);
    }
}

} // namespace tv::suppersway
