#pragma once

#include "kit/bridge/ChapterRoot.hpp"
#include "runtime/timeline/MovieClip.hpp"

namespace tv::kit {

// The root of a chapter that is neither on the kit's timeline nor made of screens: a clip of the
// library that plays on from its first frame, with the chapter's frame scripts. It takes the
// hand-over, fills the keyed texts and plays the sound cues, and does nothing else: no store, no
// mute button, no frame rate, and no answer to the hub's pause, resume and close. A chapter that
// wants any of those listens for it.
class PlainRoot : public ChapterRoot, public MovieClip {
protected:
    explicit PlainRoot(const ClipSource& clip = "root", const SoundOptions& sound = {})
        : ChapterRoot(sound), MovieClip(clip) {
        becomeRoot(*this);
    }
};

} // namespace tv::kit
