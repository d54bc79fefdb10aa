#pragma once

#include "runtime/time/Timer.hpp"

#include <memory>

namespace tv {

class Mixer;
class Voice;
struct SoundData;

// One playback of a sound, made by startSound(). Sends event::complete on reaching the end.
// It keeps time by the app's clock, so it behaves the same with and without a sound card.
class SoundChannel : public EventDispatcher {
public:
    SoundChannel(Scope& scope, const SoundData& sound, double offsetMs, double volume);
    ~SoundChannel() override;

    const std::string& name() const;
    bool isPlaying() const { return clock_.isRunning(); }
    // Milliseconds from the beginning of the sound. It stays where the channel stopped or ended.
    double position() const;
    // No end notice follows.
    void stop();

    // From 0 to 1.
    double volume() const { return volume_; }
    void setVolume(double volume);

private:
    friend class Mixer;

    void onEnd();

    const SoundData& sound_;
    double offset_; // The position at startedAt_, or for good once stopped.
    double startedAt_;
    double endsAt_;
    double volume_;
    Timer clock_;
    Weak<Mixer> mixer_;
    std::unique_ptr<Voice> voice_; // Only while it can be heard.
};

} // namespace tv
