/*
 * Streams one sound through an OpenAL source with a ring of eight buffers. The constructor fills
 * them all and starts the source; feed() then takes back the played ones and refills them through
 * enqueue().
 */
#include "runtime/audio/Voice.hpp"

#include <AL/alext.h>

#include <cmath>

namespace tv {

Voice::Voice(const SoundData& sound, double offsetMs, double gain)
    : decoder_(sound.bytes), isLoop_(sound.isLoop) {
    if (offsetMs > 0) {
        // At 44100 Hz, 1500 ms is frame 66150.
        decoder_.seek(std::llround(offsetMs * decoder_.rate() / 1000));
    }
    alGenSources(1, &source_);
    alGenBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
    alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    setGain(gain);
    for (const ALuint buffer : buffers_) {
        enqueue(buffer);
    }
    alSourcePlay(source_);
}

Voice::~Voice() {
    // The source goes first, because OpenAL refuses to delete buffers that are still queued.
    alDeleteSources(1, &source_);
    alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
}

void Voice::setGain(double gain) {
    alSourcef(source_, AL_GAIN, static_cast<float>(gain));
}

void Voice::feed() {
    // A source that has run dry during a stall stops, and counts all that it holds as played.
    ALint state = 0;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    ALint played = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &played);
    bool hasMore = false;
    for (; played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        hasMore |= enqueue(buffer);
    }
    // An effect with nothing left to queue stays stopped.
    if (hasMore && state == AL_STOPPED) {
        alSourcePlay(source_);
    }
}

bool Voice::enqueue(unsigned buffer) {
    // In stereo at 44100 Hz this is 4096 frames, or about 93 ms, and eight buffers hold about 743
    // ms.
    std::array<std::int16_t, 8192> samples;
    std::size_t count = decoder_.read(samples);
    // Fills the buffer across the seam, several times over for a short loop: 3000 samples make
    // 3000, 6000, then 8192. A read that gives nothing ends it.
    for (std::size_t more = 1; isLoop_ && count < samples.size() && more > 0; count += more) {
        decoder_.seek(0);
        more = decoder_.read(std::span(samples).subspan(count));
    }
    if (count > 0) {
        const ALenum format = decoder_.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
        const auto size = static_cast<ALsizei>(count * sizeof samples[0]);
        alBufferData(buffer, format, samples.data(), size, decoder_.rate());
        alSourceQueueBuffers(source_, 1, &buffer);
    }
    return count > 0;
}

} // namespace tv
