/*
 * Plays a named sound through a channel. A loop is a fresh start at each end, so every round takes
 * the registry's volume of that moment.
 */
#include "kit/sound/CustomSound.hpp"

#include "kit/sound/SoundManager.hpp"
#include "runtime/audio/Sound.hpp"

namespace tv::kit {

CustomSound::CustomSound(SoundManager& registry, std::string_view name, bool loop)
    : registry_(registry), name_(name), loop_(loop) {}

CustomSound::~CustomSound() {
    stopSound();
}

void CustomSound::playSound() {
    soundChannel_ = startSound(name_, 0, registry_.soundVolume());
    if (soundChannel_) {
        soundChannel_->on(event::complete, this, &CustomSound::onCompleteSound);
    }
}

void CustomSound::stopSound() {
    if (soundChannel_) {
        soundChannel_->stop();
    }
}

void CustomSound::setVolume(double volume) {
    if (soundChannel_) {
        soundChannel_->setVolume(volume);
    }
}

void CustomSound::onCompleteSound() {
    if (loop_) {
        playSound();
    } else {
        // Erasing the entry may destroy this object, so nothing after this call may touch a
        // member.
        registry_.removeSound(name_);
    }
}

} // namespace tv::kit
