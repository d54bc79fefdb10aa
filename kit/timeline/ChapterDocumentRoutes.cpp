/*
 * Moves the chapter between its levels and its overlays. A route closes what is open, then calls
 * the chapter's hook or shows the level select; the two end functions stop the sounds and put an
 * overlay on the root. An overlay is made, placed and only then given its init(), and its buttons
 * come back here through the routes.
 */
#include "kit/timeline/ChapterDocument.hpp"

namespace tv::kit {
namespace {

template <class T>
void close(Ref<T>& overlay) {
    if (overlay) {
        overlay->removeFromParent();
        overlay = nullptr;
    }
}

void playIfAny(const std::string& music) {
    if (!music.empty()) {
        sounds().playSound(music);
    }
}

} // namespace

void ChapterDocument::closeOverlays() {
    close(customGameOver_);
    close(customLevelWin_);
    close(customLevelSelect_);
}

void ChapterDocument::orvLevelSelect() {
    const LevelSelectOptions& select = options_.levelSelect;
    if (select.stopsSounds) {
        sounds().removeAllSounds();
    }
    // Without stopsSounds, music that is already registered plays on, since playSound() ignores a
    // name it holds.
    playIfAny(select.music);
    closeOverlays();
    send(select.eventsOnOpening);
    if (!select.clip.empty()) {
        showLevelSelection();
    }
    raiseWidgets();
}

void ChapterDocument::showLevelSelection() {
    customLevelSelect_ = makeLevelSelect(options_.levelSelect.clip);
    customLevelSelect_->name = "customLevelSelect";
    showOverlay(*customLevelSelect_, options_.levelSelect.position);
    customLevelSelect_->init();
}

void ChapterDocument::levelSelectBtnHandler(int levelNum) {
    gameObj().currentLevel = levelNum;
    // The press that leads here comes from the overlay being closed, so the document's reference
    // to it ends while its handler is still running.
    closeOverlays();
    startLevel(levelNum);
}

void ChapterDocument::orvGameOver(bool resetStatus) {
    closeOverlays();
    if (resetStatus) {
        playAgainWin();
    } else {
        playAgainLose();
    }
}

void ChapterDocument::orvSkipLevel() {
    closeOverlays();
    skipLevel();
}

void ChapterDocument::callGameWin() {
    closeOverlays();
    gameComplete();
}

void ChapterDocument::doLevelWin(double score, int level) {
    endedLevel_ = level;
    beginEndScreen();
    // A win overlay still open is used again with the new score, whereas addCustomGameOver()
    // replaces its own.
    if (!customLevelWin_) {
        customLevelWin_ = makeLevelWin(options_.endScreens.levelWinClip);
        customLevelWin_->name = "customLevelWin";
    }
    showOverlay(*customLevelWin_, options_.endScreens.position);
    customLevelWin_->init(score, level);
}

void ChapterDocument::doGameOver(const std::string& type, bool skip, int level, double seconds) {
    gameOverType_ = type;
    skipOption_ = skip;
    endedLevel_ = level;
    // The chapter's own rate stands in for the 0 of a pause.
    const double rate = mainStage().frameRate() > 0 ? mainStage().frameRate() : options_.frameRate;
    // Fractions are cut: 1.5 seconds at 30 frames make 45 ticks, while 0.02 make 0.6, thus 0, and
    // the overlay comes at once.
    ticksToGameOver_ = static_cast<int>(seconds * rate);
    if (ticksToGameOver_ > 0) {
        on(event::enterFrame, this, &ChapterDocument::runTimer);
    } else {
        addCustomGameOver();
    }
}

void ChapterDocument::runTimer() {
    if (--ticksToGameOver_ <= 0) {
        addCustomGameOver();
    }
}

void ChapterDocument::addCustomGameOver() {
    // A countdown can still be running if a second doGameOver() came without a wait; left on, it
    // would open the overlay again at the next tick.
    off(event::enterFrame, this, &ChapterDocument::runTimer);
    beginEndScreen();
    close(customGameOver_);
    customGameOver_ = makeGameOver(options_.endScreens.gameOverClip);
    customGameOver_->name = "customGameOver";
    showOverlay(*customGameOver_, options_.endScreens.position);
    customGameOver_->init(gameOverType_, skipOption_, endedLevel_);
}

void ChapterDocument::beginEndScreen() {
    send(options_.endScreens.eventsOnOpening);
    sounds().removeAllSounds();
    playIfAny(options_.endScreens.music);
}

void ChapterDocument::showOverlay(Overlay& overlay, Point position) {
    overlay.moveTo(position);
    addChild(overlay);
    // addChild() has just put the overlay on top, over the mute button and the mask.
    raiseWidgets();
}

Ref<ORVLevelSelect> ChapterDocument::makeLevelSelect(const ClipSource& source) {
    return make<ORVLevelSelect>(source);
}

Ref<ORVLevelWin> ChapterDocument::makeLevelWin(const ClipSource& source) {
    return make<ORVLevelWin>(source);
}

Ref<ORVGameOver> ChapterDocument::makeGameOver(const ClipSource& source) {
    return make<ORVGameOver>(source);
}

} // namespace tv::kit
