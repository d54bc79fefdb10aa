/*
 * Times one playback by a timer that runs once, while the mixer looks after what is heard.
 * Position is worked out from the clock and never asked of the voice, so a silent channel moves on
 * and ends like any other.
 */
#include "runtime/audio/SoundChannel.hpp"

#include "runtime/audio/Mixer.hpp"
#include "runtime/audio/Voice.hpp"

#include <algorithm>

namespace tv {
namespace {

// Takes "not a number" to 0.
double limited(double value, double most) {
    return value > 0 ? std::min(value, most) : 0;
}

} // namespace

// Begun at 300 ms, a sound of 1000 ms gets a timer of 700 ms.
SoundChannel::SoundChannel(Scope& scope, const SoundData& sound, double offsetMs, double volume)
    : EventDispatcher(scope), sound_(sound), offset_(limited(offsetMs, sound.lengthMs)),
      startedAt_(now()), endsAt_(startedAt_ + sound.lengthMs - offset_),
      volume_(limited(volume, 1)), clock_(sound.lengthMs - offset_, 1, scope), mixer_(mixer()) {
    clock_.on(event::timer, this, &SoundChannel::onEnd);
    clock_.start();
}

SoundChannel::~SoundChannel() {
    if (mixer_) {
        mixer_->silence(*this);
    }
}

const std::string& SoundChannel::name() const {
    return sound_.name;
}

double SoundChannel::position() const {
    return isPlaying() ? std::min(offset_ + (now() - startedAt_), sound_.lengthMs) : offset_;
}

void SoundChannel::stop() {
    if (isPlaying()) {
        // Has to come before the clock stops, as position() then falls back to the old offset_.
        offset_ = position();
        clock_.stop();
        mixer_->silence(*this);
    }
}

void SoundChannel::setVolume(double volume) {
    volume_ = limited(volume, 1);
    if (mixer_) {
        mixer_->update(*this);
    }
}

void SoundChannel::onEnd() {
    // Set before the notice, so that position() gives the full length from then on.
    offset_ = sound_.lengthMs;
    mixer_->finish(*this);
}

} // namespace tv
