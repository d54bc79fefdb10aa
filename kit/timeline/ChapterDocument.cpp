/*
 * Runs a chapter's root from construction to close. The constructor subscribes to what the options
 * ask for, and the handlers then set up the store, pass the load gate and follow the hub's life
 * cycle. A pause is undone in endPause(), which resume and close share, with pauseMuteState_ as
 * the memory between them.
 */
#include "kit/timeline/ChapterDocument.hpp"

#include "kit/progress/CheckedStore.hpp"
#include "runtime/time/Tween.hpp"

namespace tv::kit {

using Gate = DocumentOptions::Gate;
using StoreSetUp = DocumentOptions::StoreSetUp;

namespace {

// Where a widget stands whole in the lower left corner of the stage, clear of the hub's buttons
// at the top and of the edge.
Point cornerPlace(const DisplayObject& widget) {
    constexpr double margin = 12;
    const Rect box = widget.localBounds();
    // The box counts from the widget's origin. One drawn around its centre, from -20 to 20, goes
    // to x = 12 + 20 = 32 and y = stageHeight - 12 - 20.
    return {margin - box.left(), stageHeight - margin - box.bottom()};
}

} // namespace

// The bases read the argument before it is moved into options_, and the store opens by options_,
// which has to stay declared before sharedObjectData_.
ChapterDocument::ChapterDocument(DocumentOptions options)
    : ChapterRoot(options.sound), MovieClip(options.clip), options_(std::move(options)),
      sharedObjectData_(LocalStore::open(options_.record._orvGameId)) {
    becomeRoot(*this);
    stop();
    if (options_.storeSetUp == StoreSetUp::AtOnce) {
        initSharedObjectData();
    }
    if (auto* bar = find<Sprite>("loadingProgress"); bar != nullptr && !options_.showsLoadingBar) {
        bar->visible = false;
        loadingProgress_.emplace(*bar);
        on(event::progress, this, &ChapterDocument::onProgressMade);
    }
    if (options_.gate == Gate::AfterLoading || options_.gate == Gate::Held) {
        on(event::complete, this, &ChapterDocument::onCompletelyDownloaded);
    }
    on(event::addedToStage, this, &ChapterDocument::onAdded);
    on(event::removedFromStage, this, [] {
        sounds().removeAllSounds();
        holdTweens(false);
    });
    if (options_.followsLifeCycle) {
        on(lifeCycle::paused, this, &ChapterDocument::onPauseGame);
        on(lifeCycle::resumed, this, &ChapterDocument::onResumeGame);
        on(lifeCycle::closed, this, &ChapterDocument::onCloseGame);
    }
}

void ChapterDocument::onAdded() {
    // Once only: a root that is added again must not reread the store or jump back to its first
    // screen.
    off(event::addedToStage, this, &ChapterDocument::onAdded);
    if (options_.storeSetUp == StoreSetUp::OnStage) {
        initSharedObjectData();
    }
    if (options_.gate == Gate::OnStage) {
        gotoAndStop(options_.firstScreen);
    }
}

void ChapterDocument::onProgressMade(Event& progress) {
    // Subscribed only where loadingProgress_ has been filled, so it needs no check. The number is
    // a fraction, cut to whole percents: 0.456 gives 45.
    loadingProgress_->updateProgress(static_cast<int>(100 * progress.number));
}

void ChapterDocument::onCompletelyDownloaded() {
    off(event::complete, this, &ChapterDocument::onCompletelyDownloaded);
    on(event::enterFrame, this, &ChapterDocument::onEnter);
}

void ChapterDocument::onEnter() {
    // Held keeps the listener, so each tick puts the root back on firstScreen; the other gate lets
    // go after one tick.
    if (options_.gate != Gate::Held) {
        off(event::enterFrame, this, &ChapterDocument::onEnter);
    }
    gotoAndStop(options_.firstScreen);
}

void ChapterDocument::initSharedObjectData() {
    gameObj().readFrom(sharedObjectData_);
    markViewed(sharedObjectData_);
    storeIsSetUp_ = true;
}

// Before the set-up the record holds only its defaults, which must not replace stored progress.
void ChapterDocument::flushSharedObjectData() {
    if (storeIsSetUp_) {
        gameObj().writeTo(sharedObjectData_);
        sharedObjectData_.flush();
    }
}

VolumeControl& ChapterDocument::createVolumeControl() {
    if (!vc_) {
        vc_ = make<VolumeControl>(options_.muteButton.clip);
        vc_->name = "vc";
    }
    if (vc_->parent() != this) {
        addChild(vc_).moveTo(options_.muteButton.position.value_or(cornerPlace(*vc_)));
    }
    return *vc_;
}

void ChapterDocument::raiseWidgets() {
    if (vc_) {
        addChild(vc_);
    }
    // Only a direct child is raised; adding a deeper maskClip here would take it from its own
    // parent.
    if (DisplayObject* cover = find("maskClip"); cover != nullptr && cover->parent() == this) {
        addChild(*cover);
    }
}

void ChapterDocument::onPauseGame() {
    paused_ = true;
    if (stage() != nullptr) {
        stage()->setFrameRate(0);
    }
    // They run by the clock: left alone, they would jump ahead on the resume.
    holdTweens(true);
    // A second pause finds the sounds muted, and must not forget who muted them.
    if (!sounds().muteStatus()) {
        sounds().muteAllMusic();
        pauseMuteState_ = true;
    }
    pauseGame();
}

void ChapterDocument::onResumeGame() {
    endPause();
    resumeGame();
}

void ChapterDocument::onCloseGame() {
    endPause();
    sounds().removeAllSounds();
}

void ChapterDocument::endPause() {
    paused_ = false;
    if (stage() != nullptr) {
        stage()->setFrameRate(options_.frameRate);
    }
    holdTweens(false);
    // Sound comes back only if the pause took it: a player who had muted before stays muted. The
    // exchange also keeps a resume without a pause from unmuting.
    if (std::exchange(pauseMuteState_, false)) {
        sounds().unMuteAllMusic();
    }
}

} // namespace tv::kit
