/*
 * Switches a button between its two frames by listeners on the button itself, one for each event.
 */
#include "kit/timeline/ButtonLooks.hpp"

namespace tv::kit {
namespace {

constexpr int plainFrame = 1;
constexpr int litFrame = 2;

void showOn(MovieClip& button, std::string_view type, int frame) {
    button.on(type, &button, [&button, frame] { button.gotoAndStop(frame); });
}

} // namespace

void lightUnderPointer(MovieClip& button) {
    showOn(button, event::rollOver, litFrame);
    showOn(button, event::rollOut, plainFrame);
}

void lightUnderPress(MovieClip& button) {
    showOn(button, event::press, litFrame);
    showOn(button, event::release, plainFrame);
    // A pointer that slides off before letting go sends this and not release; without it the
    // button would stay lit.
    showOn(button, event::releaseOutside, plainFrame);
}

} // namespace tv::kit
