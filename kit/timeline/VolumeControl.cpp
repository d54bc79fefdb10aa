/*
 * Keeps no muted flag: the frame on which the toggle stands is the state, and a click sets the
 * opposite through setMuted().
 */
#include "kit/timeline/VolumeControl.hpp"

#include "kit/sound/SoundManager.hpp"

namespace tv::kit {
namespace {

constexpr int soundOnFrame = 1;
constexpr int mutedFrame = 2;

} // namespace

VolumeControl::VolumeControl(const ClipSource& source)
    : MovieClip(source), toggle_(clip("volumeControl")) {
    toggle_.gotoAndStop(soundOnFrame);
    toggle_.handCursor = true;
    // The toggle itself is then the target of a click, not a part inside it.
    toggle_.mouseChildren = false;
    toggle_.on(event::click, this, &VolumeControl::onMute);
}

void VolumeControl::setMuted(bool muted) {
    if (muted) {
        sounds().muteAllMusic();
    } else {
        sounds().unMuteAllMusic();
    }
    toggle_.gotoAndStop(muted ? mutedFrame : soundOnFrame);
}

bool VolumeControl::looksMuted() const {
    return toggle_.currentFrame() != soundOnFrame;
}

} // namespace tv::kit
