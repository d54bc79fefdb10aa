/*
 * Rates a won level as soon as the panel appears and records the outcome before the animation
 * ends. Scores and level unlocks go into the document's record, while stars and prizes go into the
 * game's local store, and the two are flushed separately. The last frame raises animFinish, which
 * the win screen polls.
 */
#include "chapters/gownglow/shell/LevelComplete_GWZ.hpp"

#include "chapters/gownglow/Levels.hpp"
#include "chapters/gownglow/shell/DocumentClass_GWZ.hpp"
#include "chapters/gownglow/shell/Game_GWZ.hpp"
#include "runtime/text/TextField.hpp"

#include <cmath>

namespace tv::gownglow {

// Thresholds are rounded up to whole points: a reference of 333 needs 200 points for two stars
// (199.8) and 317 for three (316.35). A win never rates below one star.
int starsOfWin(double score, double reference) {
    const double twoStars = std::ceil(reference * 60 / 100);
    const double threeStars = std::ceil(reference * 95 / 100);
    if (score < twoStars) {
        return 1;
    }
    return score < threeStars ? 2 : 3;
}

mc_levelComplete_7::mc_levelComplete_7(const ClipSource& source) : MovieClip(source) {
    addFrameScript(1, this, &mc_levelComplete_7::setUp);
    addFrameScript(lastFrame, this, [this] {
        stop();
        game().animFinish = true;
    });
}

// The panel must sit directly on the game timeline; under another kind of parent the cast throws
// std::bad_cast.
Game_GWZ& mc_levelComplete_7::game() const {
    return dynamic_cast<Game_GWZ&>(*parent());
}

void mc_levelComplete_7::setUp() {
    DocumentClass_GWZ& document = DocumentClass_GWZ::getInstance();
    kit::GameObj& record = document.gameObj();
    Game_GWZ& timeline = game();
    LocalStore& store = timeline.sharedObjectDataNew();
    const int level = timeline.level;

    if (level + 1 <= levelCount && !record.isUnlocked(level + 1)) {
        record.unlock(level + 1);
    }
    document.flushSharedObjectData();
    for (int board = 1; board <= boardCount; ++board) {
        const std::string key = "prevStar" + std::to_string(board);
        if (!store.has(key)) {
            store.set(key, 0);
            store.flush();
        }
    }
    clip("_assetss").gotoAndStop(level);
    clip("winText").gotoAndStop(level);
    // The fraction is cut off for display only; the rating and the record use the full score.
    const std::string score = std::to_string(static_cast<long long>(timeline.score));
    text("scoreText").setText(score);
    text("_gameScoreField2").setText(score);

    Value& best = record._currentScore;
    // Replaces the stored score only when beaten. Levels count from 1 and the table from 0.
    if (timeline.score > best[level - 1].asNumber()) {
        best.set(level - 1, timeline.score);
    }
    document.flushSharedObjectData();

    const int stars = starsOfWin(timeline.score, record._bestScore[level - 1].asNumber());
    for (int i = 1; i <= 3; ++i) {
        // These show this run's stars, while the prizes below show the best ever: one star now
        // after three before lights one here and leaves three prizes open.
        clip("_starpoof").clip("star" + std::to_string(i)).gotoAndStop(i <= stars ? 1 : 2);
    }
    const std::string starKey = "prevStar" + std::to_string(level);
    const int stored = store.get(starKey).asInt();
    if (stars < stored) {
        star = stored;
    } else {
        star = stars;
        store.set(starKey, star);
        store.flush();
    }
    for (int slot = 1; slot <= slotCount; ++slot) {
        // With star at 2 on level 4, asset41 and asset42 become 1 and asset43 becomes 0. As star
        // is never below the stored value, a weaker replay can't lock a prize again.
        store.set(assetKey(level, slot), slot <= star ? 1 : 0);
    }
    store.flush();
    clip("_assetss").gotoAndStop(level);
    // Has to follow the writes above, since it reads the unlocks back from the store.
    timeline.rebuildAssetArray();
    for (int slot = 1; slot <= slotCount; ++slot) {
        clip("_assetss").clip("_asset" + std::to_string(slot)).gotoAndStop(slot <= star ? 1 : 2);
    }
}

} // namespace tv::gownglow
