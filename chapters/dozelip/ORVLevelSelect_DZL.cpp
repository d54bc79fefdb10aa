/*
 * Adds up stars and scores over all slots of the record before the kit's level select is set up,
 * and dresses each tile as open or locked.
 */
#include "chapters/dozelip/ORVLevelSelect_DZL.hpp"

#include "chapters/dozelip/DocumentClass_DZL.hpp"
#include "kit/progress/Stars.hpp"
#include "kit/timeline/ButtonLooks.hpp"
#include "runtime/text/TextField.hpp"

namespace tv::dozelip {

void ORVLevelSelect_DZL::init() {
    constexpr int starsPerLevel = 3;
    const GameObj_DZL& record = document().gameObj();
    const int slots = record._levelScore.size();
    // Counted in halves to keep the sum whole: 7 halves read "3.5" and 8 read "4". With six slots
    // the full text is then "3.5/18".
    int halfStars = 0;
    long long totalScore = 0;
    for (int slot = 0; slot < slots; ++slot) {
        const int score = record._levelScore[slot].asInt();
        halfStars += kit::starValue(score, record._bestScore[slot].asNumber());
        totalScore += score;
    }
    const std::string tally = std::to_string(halfStars / 2) + (halfStars % 2 != 0 ? ".5" : "");
    text("star_txt").setText(tally + "/" + std::to_string(slots * starsPerLevel));
    text("totalScore_txt").setText(totalScore);
    ORVLevelSelect::init();
}

// Frame 2 is a locked tile's, and also that of an open one under the pointer.
void ORVLevelSelect_DZL::dressTile(const kit::LevelData& tile) {
    if (tile.isUnlocked) {
        // Only open tiles react to the pointer, so a locked one keeps its locked look.
        kit::lightUnderPointer(tile.clip);
    } else {
        tile.clip.clip("card").gotoAndStop("locked");
        tile.clip.child("glow").visible = false;
    }
}

} // namespace tv::dozelip
