#pragma once

#include <memory>
#include <span>

namespace tv {

// Where voices are mixed to. There is one at a time, and it outlasts every Voice.
class AudioDevice {
public:
    static constexpr int memoryRate = 44100;

    // Either gives nothing if it cannot be had.
    static std::unique_ptr<AudioDevice> openSoundCard();
    static std::unique_ptr<AudioDevice> openMemory();

    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // A sound card at rest costs no time.
    void setResting(bool resting);
    // Memory only: mixes the next samples, left and right in turn.
    void render(std::span<float> samples);

private:
    struct Handles;

    explicit AudioDevice(std::unique_ptr<Handles> handles);

    std::unique_ptr<Handles> handles_;
    bool resting_ = false;
};

} // namespace tv
