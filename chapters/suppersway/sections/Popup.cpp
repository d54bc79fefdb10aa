/*
 * Keeps the pop-up's frame, visibility and position apart, and plays its entrance only on the
 * change from unseen to seen, whichever of show and bringIntoView completes it.
 */
#include "chapters/suppersway/sections/Popup.hpp"

#include "runtime/time/Tween.hpp"

namespace tv::suppersway {

Popup::Popup(const ClipSource& source) : MovieClip(source) {
    stop();
}

// Nothing brings it into view until a section asks for it.
void Popup::placeAt(Point home) {
    home_ = home;
    x = outOfView;
    y = home.y;
}

void Popup::show() {
    const bool wasSeen = isSeen();
    visible = true;
    if (!wasSeen && isSeen()) {
        popIn();
    }
}

void Popup::bringIntoView() {
    const bool wasSeen = isSeen();
    x = home_.x;
    if (!wasSeen && isSeen()) {
        popIn();
    }
}

void Popup::popIn() {
    constexpr double from = 0.8;
    constexpr double seconds = 0.3;
    setScale(from);
    alpha = 0;
    tween(*this, seconds).scale(1).alpha(1).ease({Ease::Back, Ease::Out});
}

void Popup::present(int frame) {
    showFrame(frame);
    show();
    bringIntoView();
    catchTaps(true);
}

void Popup::catchTaps(bool catches) {
    // The panel is looked up on each call, and where there is none nothing changes.
    if (auto* panel = find<Sprite>("panel")) {
        panel->setTouchable(catches);
    }
}

} // namespace tv::suppersway
