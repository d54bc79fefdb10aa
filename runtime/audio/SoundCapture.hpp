#pragma once

#include "runtime/core/Object.hpp"

#include <vector>

namespace tv {

class AudioDevice;
class Mixer;

// For tests and tools: while this exists, all that plays is mixed into memory. One at a time.
class SoundCapture {
public:
    SoundCapture();
    ~SoundCapture();
    SoundCapture(const SoundCapture&) = delete;
    SoundCapture& operator=(const SoundCapture&) = delete;

    // All that was heard until now, at 44100 Hz, left and right in turn, with full scale at 1.
    const std::vector<float>& samples();

    // Lets the mix run ahead of the clock from here on, as a sound card does when the game is
    // slow, or behind it.
    void setLead(double ms) { leadMs_ = ms; }

private:
    friend class Mixer;

    void mix(AudioDevice& device);

    Weak<Mixer> mixer_;
    double startedAt_;
    double leadMs_ = 0;
    std::vector<float> samples_;
};

} // namespace tv
