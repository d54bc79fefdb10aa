#include "chapters/suppersway/sections/Popup.hpp"

namespace tv::suppersway {

Popup::Popup(const ClipSource& source) : MovieClip(source) {
    stop();
    x = outOfView;
}

void Popup::placeAt(Point home) {
    home_ = home;
    y = home.y;
}

void Popup::catchTaps(bool catches) {
    if (auto* panel = find<Sprite>("panel")) {
        panel->setTouchable(catches);
    }
}

} // namespace tv::suppersway
