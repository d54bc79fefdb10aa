#pragma once

#include "runtime/timeline/MovieClip.hpp"

namespace tv::hub {

// The sound toggle of the game screen. It acts on the whole app, over a chapter's own mute button.
class VolumeControl_Main : public MovieClip {
public:
    explicit VolumeControl_Main(const ClipSource& source);

private:
    void showStatus();
    void onMute();
};

} // namespace tv::hub
