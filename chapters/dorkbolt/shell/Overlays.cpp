/*
 * Adapts the kit's level select, win and game over overlays to this chapter. The win and game over
 * overlays share one loss counter on the document: a win restarts it, and a loss adds to it and
 * may open the next level. Both also wire the hub's buttons.
 */
#include "chapters/dorkbolt/shell/Overlays.hpp"

#include "chapters/dorkbolt/Levels.hpp"
#include "chapters/dorkbolt/shell/Document.hpp"

namespace tv::dorkbolt {
namespace {

using kit::Hub;

void wireHubButtons(Sprite& overlay, std::string_view achievementsButton) {
    Hub::sendOnClick(overlay.child("more_games"), stageEvent::showMoreGames);
    Hub::sendOnClick(overlay.child("btn_RateUs"), stageEvent::rateUs);
    Hub::sendOnClick(overlay.child(achievementsButton), stageEvent::achievements);
}

} // namespace

void DKB_ORVLevelSelect::dressTile(const kit::LevelData& tile) {
    tile.clip.child("lock_MC").visible = !tile.isUnlocked;
}

void DKB_ORVLevelWin::init(double score, int level) {
    // A win wipes out the losses so far, so only losses since the last win count towards the
    // unlock.
    DKB_DocumentClass::levelLoseTime.restart();
    ORVLevelWin::init(score, level);
    wireHubButtons(*this, "share_btn");
    child("btn_nextLevel").visible = level < levelCount;
    if (level == levelCount) {
        Hub::send(stageEvent::chapterCompleted);
        Hub::unlockAchievement("ACH_10");
    }
}

void DKB_ORVLevelWin::levelBtnListener(std::string_view button) {
    ORVLevelWin::levelBtnListener(button);
    Hub::hideYoYo();
}

// Running out of lives and running out of time look alike here.
void DKB_ORVGameOver::init(const std::string& /*type*/, bool /*skip*/, int level) {
    const bool hasNext = level < levelCount;
    // Has to come before the isUnlocked test below, so that a level opened by this very loss is
    // offered at once. The store is written only when the count reports true.
    if (DKB_DocumentClass::levelLoseTime.countLoss(document().gameObj(), level)) {
        document().flushSharedObjectData();
    }
    if (!hasNext) {
        child("btn_tryAgain").moveTo(child("upperPlace").position());
        child("btn_levelSelect").moveTo(child("lowerPlace").position());
    }
    const bool nextIsOpen = document().gameObj().isUnlocked(level + 1);
    child("btn_nextLevel").visible = nextIsOpen;
    // After a loss on level 2 with level 3 still locked, this clip shows and the button does not.
    // It never shows on the last level.
    child("mc_nextLevel").visible = hasNext && !nextIsOpen;
    // The base class's init is not called here, so the overlay wires its own buttons.
    wire({"btn_tryAgain", "btn_nextLevel", "btn_levelSelect"});
    wireHubButtons(*this, "feed_btn");
}

void DKB_ORVGameOver::levelBtnListener(std::string_view button) {
    ORVGameOver::levelBtnListener(button);
    Hub::hideYoYo();
}

} // namespace tv::dorkbolt
