#pragma once

#include "runtime/timeline/MovieClip.hpp"

namespace tv::kit {

// A chapter's own mute button. Its child `volumeControl` has two frames: sound on, and muted.
class VolumeControl : public MovieClip {
public:
    explicit VolumeControl(const ClipSource& source);

    // Sets both the look and the module's sounds.
    void setMuted(bool muted);
    bool looksMuted() const;

private:
    void onMute() { setMuted(!looksMuted()); }

    MovieClip& toggle_;
};

} // namespace tv::kit
