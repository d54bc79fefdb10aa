/*
 * Fills in the chapter's own parts of the level select: the sums of stars and points over all
 * levels, two captions, and the star band of a tile. Both the sums and the bands come from the
 * document's stored tables, with bestScore as the reference that currentScore is measured against.
 */
#include "chapters/gownglow/shell/LevelSelect_GWZ.hpp"

#include "chapters/gownglow/Levels.hpp"
#include "chapters/gownglow/shell/DocumentClass_GWZ.hpp"
#include "chapters/gownglow/shell/Stars.hpp"
#include "runtime/text/TextField.hpp"

#include <algorithm>

namespace tv::gownglow {
namespace {

// The finale's tile has no star band, so its three stars are left out: seven levels give 18.
constexpr int mostStars = levelCount * 3 - 3;

double stored(std::string_view table, int level) {
    return DocumentClass_GWZ::getInstance().sharedObjectData().get(table)[level - 1].asNumber();
}

} // namespace

void LevelSelect_GWZ::init() {
    kit::Hub::showBottomBanner();
    kit::Hub::hideYoYo();
    ORVLevelSelect::init();
    int stars = 0;
    double total = 0;
    for (int level = 1; level <= levelCount; ++level) {
        stars += storedStars(stored("currentScore", level), stored("bestScore", level));
        total += stored("currentScore", level);
    }
    // The loop above takes in the finale too, so the cap keeps the sum from passing the maximum
    // shown beside it.
    text("star_txt")
        .setText(std::to_string(std::min(stars, mostStars)) + "/" + std::to_string(mostStars));
    text("totalScore_txt").setText(std::to_string(static_cast<long long>(total)));
    text("txtLevel").setText(kit::Hub::chapterTxt()["R"]);
    text("txtTot").setText(kit::Hub::chapterTxt()["S"]);
}

void LevelSelect_GWZ::dressTile(const kit::LevelData& tile) {
    MovieClip& band = tile.clip.clip("starClip");
    if (tile.levelNum == finaleLevel) {
        band.visible = false;
        return;
    }
    band.gotoAndStop(
        starBandFrame(stored("currentScore", tile.levelNum), stored("bestScore", tile.levelNum)));
}

} // namespace tv::gownglow
