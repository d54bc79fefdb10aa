#pragma once

#include "runtime/audio/SoundChannel.hpp"

namespace tv {

// A sound is the file "sounds/NAME.ogg" among the resources of a scope.
bool hasSound(std::string_view name, Scope& scope = thisScope());
// In milliseconds; 0 if there is no such sound.
double soundLength(std::string_view name, Scope& scope = thisScope());

// Plays once, from `offsetMs` on, whether or not the channel is kept. Gives nothing if there is no
// such sound. To loop, start it again from the channel's event::complete: that leaves no gap.
Ref<SoundChannel> startSound(std::string_view name, double offsetMs = 0, double volume = 1,
                             Scope& scope = thisScope());

// Stops the sounds of every scope, without their end notices.
void stopAllSounds();

// From 0 to 1, on top of each channel's own volume.
void setGlobalVolume(double volume);
double globalVolume();

// Ambient sound plays along with that of other apps, as all sound does on a desktop.
enum class PlaybackMode { Media, Ambient };
void setPlaybackMode(PlaybackMode mode);
PlaybackMode playbackMode();

} // namespace tv
