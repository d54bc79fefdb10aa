/*
 * Plays the part of an online game service on the device itself. Signing in is a connectivity
 * probe, whose result onProbed() passes on. Independently of that, registerPlayer() opens the
 * store, and until then unlock() and showAchievements() do nothing. Newly earned achievements are
 * saved first and then queued, and their notices are shown one after another.
 */
#include "platform/services/games/LocalGameServices.hpp"

#include "platform/services/games/AchievementsScreen.hpp"
#include "runtime/storage/LocalStore.hpp"
#include "runtime/text/TextField.hpp"

#include <algorithm>

namespace tv {

LocalGameServices::LocalGameServices(Ref<OverlayViews> views, std::vector<Achievement> achievements)
    : views_(std::move(views)), achievements_(std::move(achievements)) {
    monitor_.on(event::complete, this, &LocalGameServices::onProbed);
}

void LocalGameServices::initialise(Provider, const std::string&, Environment) {
    // The event goes out by way of a timer and not from inside this call.
    setTimeout(0, this, [this] { dispatchEvent(initialised); });
}

void LocalGameServices::onProbed() {
    signedIn_ = monitor_.isAvailable();
    dispatchEvent(signedIn_ ? signInSucceeded : signInFailed);
}

void LocalGameServices::signOut() {
    signedIn_ = false;
    // Stops unlocking and the achievements screen until registerPlayer() is called again, which
    // also reads every earned flag afresh.
    record_ = nullptr;
    setTimeout(0, this, [this] { dispatchEvent(signOutSucceeded); });
}

void LocalGameServices::registerPlayer() {
    record_ = &LocalStore::open("gameServices");
    for (Achievement& achievement : achievements_) {
        achievement.earned = record_->get(achievement.id).asBool();
    }
}

void LocalGameServices::unlock(const std::string& id) {
    const auto achievement = std::ranges::find(achievements_, id, &Achievement::id);
    // An unknown id, or one already earned, brings neither a write nor a notice.
    if (record_ == nullptr || achievement == achievements_.end() || achievement->earned) {
        return;
    }
    achievement->earned = true;
    record_->set(id, true);
    record_->flush();
    news_.push_back(*achievement);
    // A size of 1 means that the queue was empty. Otherwise a notice is on show, and its end
    // brings up the next one.
    if (news_.size() == 1) {
        showNextNotice();
    }
}

void LocalGameServices::showNextNotice() {
    const Achievement& news = news_.front();
    ClockedClip& notice = views_->notices().addChild(
        make<ClockedClip>(ClipSource("unlockNotice", {{"emblem", news.emblem}})));
    notice.name = "unlockNotice";
    showTitle(notice.text("title_txt"), news);
    notice.on(event::complete, this, [this] {
        views_->notices().removeAllChildren();
        // Removed only now, not when its notice began: an unlock during the notice must find the
        // queue occupied, or two notices would be up at once.
        news_.pop_front();
        if (!news_.empty()) {
            showNextNotice();
        }
    });
}

void LocalGameServices::showAchievements() {
    if (record_ != nullptr && !screen_.live()) {
        const auto screen = make<AchievementsScreen>(achievements_);
        views_->open(*screen);
        screen_ = screen;
    }
}

} // namespace tv
