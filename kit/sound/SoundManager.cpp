/*
 * Keeps a module's sounds in one list and applies one volume to them all. Entries join in
 * playSound() and leave through removeSound(), removeAllSounds() or, without a loop, at their own
 * end. Muting turns the volume down and stops nothing. soundVolume_ is what new sounds start at,
 * runningVolume_ what the registered ones were last set to.
 */
#include "kit/sound/SoundManager.hpp"

#include "contract/PackageStatics.hpp"
#include "runtime/audio/Sound.hpp"
#include "runtime/time/Tween.hpp"

#include <algorithm>

namespace tv::kit {

SoundManager& SoundManager::callBack() {
    auto& registry = thisScope().attachment<SoundManager>();
    // The ambient option counts only if configure() came before the first use, since exchange()
    // lets this branch run once per registry. configure() does not pass through here, so it is not
    // a use itself.
    if (!std::exchange(registry.used_, true) && registry.options_.ambient) {
        setPlaybackMode(PlaybackMode::Ambient);
    }
    return registry;
}

void SoundManager::configure(const SoundOptions& options) {
    thisScope().attachment<SoundManager>().options_ = options;
}

void SoundManager::playSound(std::string_view linkName, bool loop) {
    if (!hasSound(linkName)) {
        context().trace("unknownSound", linkName);
    } else if (!isRegistered(linkName)) {
        inGameSound_.push_back(make<CustomSound>(*this, linkName, loop));
        inGameSound_.back()->playSound();
    }
}

void SoundManager::removeSound(std::string_view linkName) {
    const auto found = std::ranges::find(inGameSound_, linkName, &CustomSound::name);
    if (found != inGameSound_.end()) {
        (*found)->stopSound();
        inGameSound_.erase(found);
    }
}

void SoundManager::removeAllSounds() {
    for (const Ref<CustomSound>& sound : inGameSound_) {
        sound->stopSound();
    }
    inGameSound_.clear();
}

void SoundManager::switchMusic(std::string_view linkName) {
    removeAllSounds();
    playSound(linkName);
}

bool SoundManager::isRegistered(std::string_view linkName) const {
    return std::ranges::find(inGameSound_, linkName, &CustomSound::name) != inGameSound_.end();
}

void SoundManager::setMuted(bool muted) {
    if (PackageStatics* hub = options_.tellsHub ? PackageStatics::find() : nullptr) {
        hub->isSoundMuted = muted;
    }
    muteStatus_ = muted;
    const double volume = muted ? 0 : 1;
    if (options_.fadeSeconds > 0) {
        // soundVolume_ waits for the end of the fade. A sound started halfway begins at the old
        // volume and joins the fade at its next step.
        tween(*this, options_.fadeSeconds)
            .property(
                "volume", [this] { return runningVolume_; },
                [this](double now) { setRunningVolume(now); }, volume)
            .onComplete(this, [this, volume] { soundVolume_ = volume; });
    } else {
        soundVolume_ = volume;
        setRunningVolume(volume);
    }
}

void SoundManager::setRunningVolume(double volume) {
    runningVolume_ = volume;
    for (const Ref<CustomSound>& sound : inGameSound_) {
        sound->setVolume(volume);
    }
}

} // namespace tv::kit
