/*
 * Opens an OpenAL device, either the sound card or a loopback device that mixes into memory, and
 * makes its context current. Both ways in go through Handles::start(), which gives an AudioDevice
 * only when device and context are both ready. Resting applies to the card alone, and render() to
 * memory alone.
 */
#include "runtime/audio/AudioDevice.hpp"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace tv {
namespace {

// Each sound system that is tried and found missing complains at length on stderr. Only someone who
// has asked for OpenAL's log wants to read that.
ALCdevice* openDefaultQuietly() {
    // Keeps the real stderr, so that it can be put back after the device is opened.
    const int loud = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    const int quiet = open("/dev/null", O_WRONLY | O_CLOEXEC);
    // If no copy could be made, stderr is left as it is, since it could not be restored. While it
    // is turned away, whatever other threads write there is lost too.
    if (loud >= 0 && std::getenv("ALSOFT_LOGLEVEL") == nullptr) {
        dup2(quiet, STDERR_FILENO);
    }
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(loud, STDERR_FILENO);
    close(loud);
    close(quiet);
    return device;
}

} // namespace

struct AudioDevice::Handles {
    // Takes over the device, which may be null. On failure the handles go out of scope and release
    // whatever had been opened.
    static std::unique_ptr<AudioDevice> start(ALCdevice* device, const ALCint* attributes,
                                              bool isCard) {
        auto handles = std::make_unique<Handles>();
        handles->isCard = isCard;
        handles->device.reset(device);
        if (device != nullptr) {
            handles->context.reset(alcCreateContext(device, attributes));
        }
        if (!handles->context || alcMakeContextCurrent(handles->context.get()) != ALC_TRUE) {
            return nullptr;
        }
        // The constructor is private, which std::make_unique could not reach but this nested type
        // can.
        return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(handles)));
    }

    bool isCard = false;
    // Declared before the context, so that it is destroyed after it: OpenAL does not close a
    // device that still has a context.
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};
};

std::unique_ptr<AudioDevice> AudioDevice::openSoundCard() {
    // The limiter catches the rare moment in which many effects add up to too much.
    const ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    return Handles::start(openDefaultQuietly(), attributes, true);
}

std::unique_ptr<AudioDevice> AudioDevice::openMemory() {
    // clang-format off
    const ALCint attributes[] = {
        ALC_FREQUENCY, memoryRate,
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
        ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
        ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE,
        0};
    // clang-format on
    return Handles::start(alcLoopbackOpenDeviceSOFT(nullptr), attributes, false);
}

AudioDevice::AudioDevice(std::unique_ptr<Handles> handles) : handles_(std::move(handles)) {}

AudioDevice::~AudioDevice() {
    // Runs before handles_ is destroyed, since a context must not be current when it is destroyed.
    alcMakeContextCurrent(nullptr);
}

void AudioDevice::setResting(bool resting) {
    // Only a change reaches OpenAL, so this can be called repeatedly with the same value.
    if (handles_->isCard && resting != resting_) {
        resting_ = resting;
        (resting ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(handles_->device.get());
    }
}

void AudioDevice::render(std::span<float> samples) {
    // OpenAL counts frames, each a left and a right sample: 1024 floats are 512 frames. An odd
    // float at the end is left unwritten.
    const auto frames = static_cast<ALCsizei>(samples.size() / 2);
    alcRenderSamplesSOFT(handles_->device.get(), samples.data(), frames);
}

} // namespace tv
