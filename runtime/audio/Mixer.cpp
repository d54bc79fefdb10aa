/*
 * Keeps the list of sounding channels and decides which of them hold a voice on the device.
 * start() lists a channel and update() gives it a voice; from then on the feeder_ timer calls
 * feed() to refill the voices, until finish(), silence() or the ring-out ends them. The list also
 * keeps a channel alive when its caller drops it. A capture swaps the device for one in memory, so
 * whatever changes a voice calls catchUp() first.
 */
#include "runtime/audio/Mixer.hpp"

#include "runtime/audio/AudioDevice.hpp"
#include "runtime/audio/SoundCapture.hpp"
#include "runtime/audio/Voice.hpp"
#include "runtime/core/Context.hpp"

#include <algorithm>

namespace tv {
namespace {

constexpr double feedMs = 100;
// A sound card is a little behind the clock, so an effect is not cut off at its end notice.
constexpr double ringOutMs = 300;
constexpr double restAfterMs = 3000;

} // namespace

Mixer& mixer() {
    return appScope().attachment<Mixer>();
}

Mixer::Mixer(Scope& scope) : Object(scope), feeder_(feedMs, 0, scope) {
    feeder_.on(event::timer, this, &Mixer::feed);
}

Mixer::~Mixer() {
    // Voices must go while device_ still stands; as members, device_ would be destroyed before
    // channels_.
    stopAll();
}

Ref<SoundChannel> Mixer::start(Scope& scope, const SoundData& sound, double offsetMs,
                               double volume) {
    prune();
    Ref<SoundChannel> channel = make<SoundChannel>(scope, sound, offsetMs, volume);
    channels_.push_back(channel);
    const bool isFromStart = channel->position() == 0;
    // True only inside the handler of this sound's own end notice. A loop then hands its running
    // voice on, and no repeat is traced as a new sound.
    if (isFromStart && ending_ != nullptr && &ending_->sound_ == &sound) {
        if (sound.isLoop) {
            channel->voice_ = std::move(ending_->voice_);
        }
    } else if (isFromStart) {
        context().trace("sound", sound.name);
    }
    update(*channel);
    return channel;
}

void Mixer::stopAll() {
    for (const Ref<SoundChannel>& channel : std::exchange(channels_, {})) {
        if (channel) {
            channel->stop();
            silence(*channel);
        }
    }
}

void Mixer::setVolume(double volume) {
    // The comparison also takes "not a number" to 0.
    volume_ = volume > 0 ? std::min(volume, 1.0) : 0;
    prune();
    for (const Ref<SoundChannel>& channel : channels_) {
        update(*channel);
    }
}

void Mixer::update(SoundChannel& channel) {
    catchUp();
    const double gain = volume_ * channel.volume();
    if (gain == 0) {
        silence(channel);
    } else if (channel.voice_) {
        channel.voice_->setGain(gain);
    } else if (channel.isPlaying() && hasDevice()) {
        device_->setResting(false);
        // A voice made late joins at the current position: unmuted after 5 seconds, a sound goes
        // on from 5000 ms.
        channel.voice_ = std::make_unique<Voice>(channel.sound_, channel.position(), gain);
        feeder_.start();
    }
}

void Mixer::silence(SoundChannel& channel) {
    catchUp();
    channel.voice_.reset();
}

// The voice of a loop is already on its next round. A handler that starts the sound again takes
// it over; otherwise it ends here.
void Mixer::finish(SoundChannel& channel) {
    // The handler may let go of the last other reference.
    const Ref<SoundChannel> held(channel);
    ending_ = &channel;
    channel.dispatchEvent(event::complete);
    ending_ = nullptr;
    if (channel.sound_.isLoop) {
        silence(channel);
    }
    prune();
}

void Mixer::setCapture(SoundCapture* capture) {
    // Cleared first, so that dropping the voices below mixes nothing more into the old capture.
    // The voices and the feeder must stop before their device goes.
    capture_ = nullptr;
    prune();
    for (const Ref<SoundChannel>& channel : channels_) {
        silence(*channel);
    }
    feeder_.stop();
    device_ = nullptr;
    triedSoundCard_ = false;
    if (capture != nullptr && (device_ = AudioDevice::openMemory())) {
        capture_ = capture;
    }
    setVolume(volume_);
}

bool Mixer::hasDevice() {
    // The flag is set only when a card is really tried, so a missing one is reported once and not
    // for every sound.
    if (!device_ && context().platform().isRealTime() && !std::exchange(triedSoundCard_, true)) {
        device_ = AudioDevice::openSoundCard();
        if (!device_) {
            logWarning("there is no sound card; the game will be silent");
        }
    }
    return device_ != nullptr;
}

// Memory does not play by itself, so it has to be brought up to date before every change.
void Mixer::catchUp() {
    if (capture_ != nullptr) {
        capture_->mix(*device_);
    }
}

void Mixer::feed() {
    catchUp();
    for (const Ref<SoundChannel>& channel : channels_) {
        if (channel && channel->voice_) {
            lastHeard_ = now();
            // An effect that ends at 500 ms keeps its voice until 800 ms.
            if (channel->isPlaying() || now() < channel->endsAt_ + ringOutMs) {
                channel->voice_->feed();
            } else {
                silence(*channel);
            }
        }
    }
    prune();
    if (now() - lastHeard_ > restAfterMs) {
        // The feeder runs only while there is a device: update() starts it after hasDevice(), and
        // setCapture() stops it before dropping the device.
        device_->setResting(true);
        feeder_.stop();
    }
}

void Mixer::prune() {
    std::erase_if(channels_, [](const Ref<SoundChannel>& channel) {
        return !channel || (!channel->isPlaying() && !channel->voice_);
    });
}

} // namespace tv
