#pragma once

#include "runtime/audio/Decoder.hpp"
#include "runtime/audio/SoundLibrary.hpp"

#include <array>

namespace tv {

// One sound streaming to the device, decoded less than a second ahead.
// A loop runs on into its own start without being asked: its end notice comes too late for that.
class Voice {
public:
    Voice(const SoundData& sound, double offsetMs, double gain);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    void setGain(double gain);
    // Replaces what has been played.
    void feed();

private:
    bool enqueue(unsigned buffer);

    Decoder decoder_;
    bool isLoop_;
    unsigned source_ = 0;
    std::array<unsigned, 8> buffers_{};
};

} // namespace tv
