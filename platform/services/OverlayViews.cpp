/*
 * Shows clips above the game that keep moving when the chapter has stopped its frames. A
 * ClockedClip steps itself by a timer, a FullScreenView adds the ways to close, and OverlayViews
 * stacks the layers and gives keys to the topmost screen.
 */
#include "platform/services/OverlayViews.hpp"

#include "runtime/Engine.hpp"

namespace tv {

ClockedClip::ClockedClip(const ClipSource& source)
    : MovieClip(source), clock_(1000 / defaultFrameRate) {
    // Leaves the stepping to clock_ alone.
    stop();
    clock_.on(event::timer, this, &ClockedClip::step);
    clock_.start();
}

void ClockedClip::step() {
    gotoAndStop(currentFrame() + 1);
    if (isOnLastFrame()) {
        clock_.stop();
        dispatchEvent(event::complete);
    }
}

FullScreenView::FullScreenView(const ClipSource& source) : ClockedClip(source) {
    child("close_btn").on(event::click, this, &FullScreenView::close);
    setInterval(1000 / defaultFrameRate, this, &FullScreenView::keepMoving);
}

// The chapter beneath may have stopped the frames for its pause.
void FullScreenView::keepMoving() {
    // While frames run, the engine moves the clips itself, and a step here would be one too many.
    if (engine().frameRate() == 0) {
        advanceAll(*this);
    }
}

void FullScreenView::close() {
    // The view must be gone before the event, because the listener from open() counts those that
    // remain.
    removeFromParent();
    dispatchEvent(closed);
}

void FullScreenView::onKey(Key key) {
    if (key == Key::Back) {
        close();
    }
}

OverlayViews::OverlayViews() {
    notices_->setTouchable(false);
    for (const Ref<Sprite>& layer : {banners_, screens_, notices_}) {
        engine().overlay().addChild(layer);
    }
    engine().application().on(event::keyDown, this, &OverlayViews::onKeyDown);
}

void OverlayViews::open(FullScreenView& view) {
    engine().setFocus(nullptr);
    screens_->addChild(view);
    engine().setCovered(true);
    view.on(FullScreenView::closed, this,
            [this] { engine().setCovered(screens_->numChildren() > 0); });
}

void OverlayViews::onKeyDown(Event& keyDown) {
    if (screens_->numChildren() > 0) {
        keyDown.stopImmediatePropagation();
        // The cast holds because only open() adds to screens_.
        static_cast<FullScreenView&>(*screens_->children().back()).onKey(keyDown.key);
    }
}

} // namespace tv
