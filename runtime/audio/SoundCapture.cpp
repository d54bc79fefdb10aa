/*
 * Collects in samples_ what the memory device renders, by asking it, whenever the mixer catches
 * up, for the stretch between the last mix and now.
 */
#include "runtime/audio/SoundCapture.hpp"

#include "runtime/audio/AudioDevice.hpp"
#include "runtime/audio/Mixer.hpp"

#include <algorithm>

namespace tv {

SoundCapture::SoundCapture() : mixer_(mixer()), startedAt_(now()) {
    mixer_->setCapture(this);
}

SoundCapture::~SoundCapture() {
    if (mixer_) {
        mixer_->setCapture(nullptr);
    }
}

const std::vector<float>& SoundCapture::samples() {
    if (mixer_) {
        mixer_->catchUp();
    }
    return samples_;
}

void SoundCapture::mix(AudioDevice& device) {
    const double seconds = std::max(now() + leadMs_ - startedAt_, 0.0) / 1000;
    // Frames are cut to a whole number before doubling, so left and right stay paired: 500 ms give
    // 22050 frames, or 44100 samples.
    const std::size_t due = 2 * static_cast<std::size_t>(seconds * AudioDevice::memoryRate);
    if (const std::size_t done = samples_.size(); due > done) {
        samples_.resize(due);
        device.render(std::span(samples_).subspan(done));
    }
}

} // namespace tv
