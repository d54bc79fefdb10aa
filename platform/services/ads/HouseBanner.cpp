/*
 * Draws a feed's advert as a clickable clip on a layer, and keeps the view, the feed and the
 * refresh timer in step. show(), hide(), setAutoRefresh() and a loaded advert all lead to
 * update(), which looks at the present state and decides whether to draw, fetch or clear. Sizes
 * and frames are in screen pixels for the caller, and are converted with the matrix taken at
 * construction.
 */
#include "platform/services/ads/HouseBanner.hpp"

#include "runtime/Engine.hpp"
#include "runtime/timeline/MovieClip.hpp"

#include <algorithm>

namespace tv {
namespace {

struct Format {
    const char* name;
    Point size;
};

constexpr Format formatOf(BannerSize size) {
    return size == BannerSize::Standard ? Format{"banner", {320, 50}}
                                        : Format{"exitBanner", {300, 250}};
}

} // namespace

HouseBanner::HouseBanner(Sprite& layer, const std::string& host, const std::string& unitId,
                         BannerSize size, Ref<KeptOff> keptOff)
    : size_(formatOf(size).size), stageToScreen_(engine().stageToScreen()),
      feed_(host, unitId, formatOf(size).name, std::move(keptOff)) {
    view_->name = formatOf(size).name;
    view_->visible = false;
    view_->handCursor = true;
    view_->mouseChildren = false;
    // The address is looked up at the click, so it is that of the advert loaded last.
    view_->on(event::click, this, [this] { openUrl(feed_.advert().clickUrl); });
    layer.addChild(view_);
    feed_.on(advertEvent::loaded, this, &HouseBanner::onLoaded);
    feed_.on(advertEvent::failedToLoad, this, [this] { dispatchEvent(advertEvent::failedToLoad); });
    refresh_.on(event::timer, this, &HouseBanner::load);
}

void HouseBanner::show() {
    if (!std::exchange(view_->visible, true)) {
        update();
    }
}

void HouseBanner::hide() {
    view_->visible = false;
    update();
}

void HouseBanner::setAutoRefresh(bool refreshes) {
    refreshes_ = refreshes;
    update();
}

void HouseBanner::onLoaded() {
    // Without this, update() would find the old clip in place and keep it. While the banner is
    // hidden, the new advert just waits in the feed until show().
    view_->removeAllChildren();
    update();
    dispatchEvent(advertEvent::loaded);
}

// A hidden banner holds no clip and runs no timer. One that comes up with an advert for the
// chapter on show fetches another instead.
void HouseBanner::update() {
    if (!view_->visible) {
        view_->removeAllChildren();
    } else if (view_->numChildren() == 0 && feed_.isKeptOff()) {
        // Nothing is drawn yet: the reply comes back through onLoaded(), which calls update()
        // again.
        feed_.load();
    } else if (view_->numChildren() == 0 && !feed_.advert().clipId.empty()) {
        view_->addChild(makeClip(feed_.advert().clipId));
    }
    if (view_->visible && refreshes_) {
        refresh_.start();
    } else {
        refresh_.stop();
    }
}

int HouseBanner::creativeWidth() const {
    // At a scale of 1.5, a standard banner is 320 * 1.5 = 480 screen pixels wide.
    return static_cast<int>(std::lround(size_.x * stageToScreen_.a));
}

int HouseBanner::creativeHeight() const {
    return static_cast<int>(std::lround(size_.y * stageToScreen_.d));
}

void HouseBanner::setFrame(const PixelBox& frame) {
    frame_ = frame;
    const Point corner = stageToScreen_.inverted().apply(
        Point{static_cast<double>(frame.left), static_cast<double>(frame.top)});
    // The far limit leaves room for the whole banner: a standard one starts no further right than
    // stageWidth - 320. The view may therefore stand elsewhere than frame_, which keeps what the
    // caller gave.
    view_->x = std::clamp(std::round(corner.x), 0.0, stageWidth - size_.x);
    view_->y = std::clamp(std::round(corner.y), 0.0, stageHeight - size_.y);
}

} // namespace tv
