/*
 * Takes a tap on a grid position to the rate popup, to a download or to a running chapter, and
 * later brings the player back to the grid. The module of a downloadable chapter is checked first
 * and arrives in a later event; any other is loaded from the modules folder. The loader then
 * reports to addChapter() or showFailure(). loader_ holds the present module, and unload() clears
 * it both before the next one and on leaving. closing_ is set while the leave question is open,
 * and keeps the chapter paused.
 */
#include "hub/host/ChapterHost.hpp"

#include "contract/ChapterModule.hpp"
#include "contract/Events.hpp"
#include "hub/PackageClass.hpp"
#include "hub/ads/ORVAdHelper.hpp"
#include "runtime/audio/Sound.hpp"
#include "runtime/display/Stage.hpp"

namespace tv::hub {

void ChapterHost::loadGame(int position) {
    const std::optional<ChapterRecord> record = hub_.store.at(position);
    if (!record) {
        return;
    }
    // Kept before anything is loaded, because addChapter() and showFailure() look the record up
    // again by this position.
    levelNum_ = position;
    if (hub_.store.isLocked(*record)) {
        hub_.ratePopup.showPopUp();
    } else if (record->downloadable() && !record->downloaded()) {
        hub_.downloads.download(*record, position);
    } else {
        open(*record);
    }
}

void ChapterHost::open(const ChapterRecord& record) {
    // If the first tap takes number 1 and a second takes 2 while the first check still runs, the
    // first callback finds 1 != 2 and drops its module.
    const int opening = ++openings_;
    if (!record.downloadable()) {
        open(record, std::nullopt);
        return;
    }
    // A large module takes a while to check. A later tap, or a chapter opened meanwhile, wins.
    hub_.downloads.moduleOf(record, [this, record, opening](std::string module) {
        if (opening == openings_) {
            open(record, std::move(module));
        }
    });
}

void ChapterHost::open(const ChapterRecord& record, std::optional<std::string> downloaded) {
    // Counted here too, so that a check still under way when this chapter opens finds its own
    // number out of date.
    ++openings_;
    ORVAdHelper::getInstance().hideBanner();
    hub_.show(Screen::Game);
    placeButtons(record);
    // With a module loaded, unload() sets the ad helper's chapter back to -1, so it has to run
    // before keepOffChapter() is given the new id.
    unload();
    ORVAdHelper::getInstance().keepOffChapter(record.id());
    loader_ = make<Loader>();
    hub_.logEvent(record.oflurry());
    loader_->on(event::complete, this, &ChapterHost::addChapter);
    loader_->on(event::failure, this, &ChapterHost::showFailure);
    if (downloaded) {
        loader_->loadBytes(std::move(*downloaded), record.path());
    } else if (isPlainFileName(record.path())) {
        // The time in the query makes the address differ from one load to the next, so that a
        // cached copy does not answer for it.
        loader_->load(hub_.setup().modulesFolder + "/" + record.path() + "?" +
                      std::to_string(static_cast<long long>(now())));
    } else {
        showFailure();
    }
}

void ChapterHost::onGameScreen() {
    hub_.child("btnHome").on(event::click, this, &ChapterHost::closeGame);
    hub_.sticker.initYoYo();
}

void ChapterHost::placeButtons(const ChapterRecord& record) {
    const double y = record.valPos();
    DisplayObject& toggle = hub_.child("volumeControl");
    hub_.child("btnHome").moveTo({hub_.appRect.left() + edgeGap, y});
    // With a right edge of 960 and a toggle 50 wide, x is 960 - 50 - 5 = 905.
    toggle.moveTo({hub_.appRect.right() - toggle.width() - edgeGap, y});
}

void ChapterHost::addChapter() {
    // The cast gives null for content of another type. Such a module is handled like a failed
    // load, which also discards the file of a downloadable chapter.
    auto* chapter = dynamic_cast<ChapterModule*>(loader_->content());
    const ChapterRecord record = hub_.store.at(levelNum_).value();
    if (chapter == nullptr) {
        logWarning(record.path() + " is a module, but not a chapter");
        loader_->unload();
        showFailure();
        return;
    }
    // The chapter gets the hub and its texts before it joins the display list, so that it has them
    // by the time it is added.
    chapter->setPackageVars(hub_, hub_.texts.record(record.id()));
    hub_.clip("waiting_mc").gotoAndStop("playing");
    hub_.child<Sprite>("gameContainer").addChild(loader_);
}

void ChapterHost::showFailure() {
    hub_.clip("waiting_mc").gotoAndStop("failed");
    // A download that was made for another version of the game would fail for ever.
    if (const auto record = hub_.store.at(levelNum_); record && record->downloadable()) {
        hub_.downloads.discard(*record);
    }
}

void ChapterHost::closeGame() {
    // A second tap on the home button while the question is open ends here, so the chapter is
    // paused and asked about once.
    if (std::exchange(closing_, true)) {
        return;
    }
    tell(lifeCycle::paused);
    hub_.addChild(homePopup_);
    if (!HubAlerts::areOffered()) {
        leave();
        return;
    }
    const Localization& texts = hub_.texts;
    const AlertButton no{texts.textOr("L", "No"), Listener(this, &ChapterHost::stay)};
    const AlertButton yes{texts.textOr("K", "Yes"), Listener(this, &ChapterHost::leave)};
    hub_.alerts.showBlocking({.message = texts.textOr("J", "Leave this chapter?"),
                              .buttons = {no, yes},
                              .dimsScreen = false});
}

void ChapterHost::stay() {
    dismissQuestion();
    tell(lifeCycle::resumed);
}

void ChapterHost::leave() {
    dismissQuestion();
    ORVAdHelper::getInstance().hideBanner();
    // Has to come before unload(), since tell() reaches the chapter through the loader's content.
    tell(lifeCycle::closed);
    stopAllSounds();
    unload();
    hub_.grid.show();
    ORVAdHelper::getInstance().showInterStitial();
}

void ChapterHost::dismissQuestion() {
    homePopup_->removeFromParent();
    closing_ = false;
}

void ChapterHost::unload() {
    if (!loader_) {
        return;
    }
    loader_->unload();
    loader_->removeFromParent();
    loader_ = nullptr;
    ORVAdHelper::getInstance().keepOffChapter(-1);
    // The rate is the whole app's, and a chapter may leave it stopped or at a pace of its own.
    mainStage().setFrameRate(defaultFrameRate);
}

void ChapterHost::onBackground() {
    tell(lifeCycle::paused);
}

void ChapterHost::onForeground() {
    // With the leave question open, a return to the app leaves the chapter paused; stay() resumes
    // it.
    if (!closing_) {
        tell(lifeCycle::resumed);
    }
}

void ChapterHost::tell(std::string_view lifeCycleEvent) {
    if (loader_ && loader_->content() != nullptr) {
        loader_->content()->dispatchEvent(lifeCycleEvent);
    }
}

} // namespace tv::hub
