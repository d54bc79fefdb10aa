/*
 * Turns the game's calls by sound name into calls on the one mixer, with the name looked up in the
 * given scope's library.
 */
#include "runtime/audio/Sound.hpp"

#include "runtime/audio/Mixer.hpp"
#include "runtime/audio/SoundLibrary.hpp"

namespace tv {

// The first successful lookup opens the file and reads its length, so even this question can
// report a fault.
bool hasSound(std::string_view name, Scope& scope) {
    return scope.attachment<SoundLibrary>().find(name) != nullptr;
}

double soundLength(std::string_view name, Scope& scope) {
    const SoundData* sound = scope.attachment<SoundLibrary>().find(name);
    return sound != nullptr ? sound->lengthMs : 0;
}

Ref<SoundChannel> startSound(std::string_view name, double offsetMs, double volume, Scope& scope) {
    const SoundData* sound = scope.attachment<SoundLibrary>().find(name);
    // An unknown name never reaches the mixer.
    return sound != nullptr ? mixer().start(scope, *sound, offsetMs, volume) : nullptr;
}

void stopAllSounds() {
    mixer().stopAll();
}

void setGlobalVolume(double volume) {
    mixer().setVolume(volume);
}

double globalVolume() {
    return mixer().volume();
}

void setPlaybackMode(PlaybackMode mode) {
    mixer().mode = mode;
}

PlaybackMode playbackMode() {
    return mixer().mode;
}

} // namespace tv
