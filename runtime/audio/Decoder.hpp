#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

struct OggVorbis_File;

namespace tv {

// Reads Ogg Vorbis from memory, a piece at a time. A frame is one sample of each channel.
class Decoder {
public:
    // The bytes are not copied.
    explicit Decoder(std::string_view bytes);
    ~Decoder();
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    // Mono or stereo, and not empty. Nothing else may be called unless this holds.
    bool isValid() const;
    int channels() const;
    int rate() const;
    std::int64_t frameCount() const;
    // Whether the build has made its end fit its start.
    bool isLoop() const;

    void seek(std::int64_t frame);
    // Gives the number of samples read, which is less than asked for only at the end.
    std::size_t read(std::span<std::int16_t> samples);

private:
    std::string_view bytes_;
    std::size_t position_ = 0;
    std::unique_ptr<OggVorbis_File> file_;
};

} // namespace tv
