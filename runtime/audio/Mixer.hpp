#pragma once

#include "runtime/audio/Sound.hpp"

namespace tv {

class AudioDevice;
class SoundCapture;

// Gives a voice to each channel that can be heard, and to no other: without a device, or at volume
// 0, nothing is decoded. The rest of the game uses it through Sound.hpp.
class Mixer : public Object {
public:
    explicit Mixer(Scope& scope);
    ~Mixer() override;

    Ref<SoundChannel> start(Scope& scope, const SoundData& sound, double offsetMs, double volume);
    void stopAll();

    double volume() const { return volume_; }
    void setVolume(double volume);

    PlaybackMode mode = PlaybackMode::Media;

private:
    friend class SoundCapture;
    friend class SoundChannel;

    // Makes, changes or drops the channel's voice, to suit its state.
    void update(SoundChannel& channel);
    void silence(SoundChannel& channel);
    void finish(SoundChannel& channel);
    void setCapture(SoundCapture* capture);
    bool hasDevice();
    void catchUp();
    void feed();
    void prune();

    std::vector<Ref<SoundChannel>> channels_; // Those that play or ring out.
    SoundChannel* ending_ = nullptr;          // The one whose end notice is being sent.
    double volume_ = 1;
    std::unique_ptr<AudioDevice> device_;
    bool triedSoundCard_ = false;
    SoundCapture* capture_ = nullptr;
    Timer feeder_;
    double lastHeard_ = 0;
};

Mixer& mixer();

} // namespace tv
