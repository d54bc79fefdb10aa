/*
 * Feeds Ogg Vorbis data held in memory to vorbisfile through callbacks and hands it out as 16-bit
 * samples. The callbacks treat bytes_ and position_ as an open file, and find them through the
 * object's address, so the object must not move. A failed open leaves file_ null; the queries,
 * seek() and read() pass it on unchecked, so isValid() has to be asked first.
 */
#include "runtime/audio/Decoder.hpp"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <bit>
#include <cstdio>

namespace tv {

Decoder::Decoder(std::string_view bytes)
    : bytes_(bytes), file_(std::make_unique<OggVorbis_File>()) {
    ov_callbacks source{};
    source.read_func = [](void* to, std::size_t size, std::size_t count, void* self) {
        Decoder& decoder = *static_cast<Decoder*>(self);
        // The seek callback refuses to go past the end, so position_ is at most the size and
        // copy() cannot throw. At the end it copies 0 bytes, which vorbisfile takes as end of
        // file.
        const std::size_t copied =
            decoder.bytes_.copy(static_cast<char*>(to), size * count, decoder.position_);
        decoder.position_ += copied;
        return copied / size;
    };
    source.seek_func = [](void* self, ogg_int64_t offset, int from) {
        Decoder& decoder = *static_cast<Decoder*>(self);
        const std::size_t end = decoder.bytes_.size();
        const std::size_t base = from == SEEK_END ? end : from == SEEK_CUR ? decoder.position_ : 0;
        // The sum is unsigned, so a target before the start wraps to a huge number and fails here
        // too: position 10 with offset -20 gives -1.
        if (base + offset > end) {
            return -1;
        }
        decoder.position_ = base + offset;
        return 0;
    };
    source.tell_func = [](void* self) {
        return static_cast<long>(static_cast<Decoder*>(self)->position_);
    };
    if (ov_open_callbacks(this, file_.get(), nullptr, 0, source) != 0) {
        file_.reset();
    }
}

Decoder::~Decoder() {
    if (file_) {
        ov_clear(file_.get());
    }
}

bool Decoder::isValid() const {
    return file_ && channels() <= 2 && frameCount() > 0;
}

int Decoder::channels() const {
    return ov_info(file_.get(), 0)->channels;
}

int Decoder::rate() const {
    return static_cast<int>(ov_info(file_.get(), 0)->rate);
}

std::int64_t Decoder::frameCount() const {
    return ov_pcm_total(file_.get(), -1);
}

bool Decoder::isLoop() const {
    const char* kind = vorbis_comment_query(ov_comment(file_.get(), 0), "KIND", 0);
    // Without the tag the sound counts as an effect.
    return kind != nullptr && std::string_view(kind) != "effect";
}

void Decoder::seek(std::int64_t frame) {
    ov_pcm_seek(file_.get(), frame);
}

std::size_t Decoder::read(std::span<std::int16_t> samples) {
    constexpr bool isBigEndian = std::endian::native == std::endian::big;
    std::span<std::int16_t> rest = samples;
    while (!rest.empty()) {
        const long count = ov_read(file_.get(), reinterpret_cast<char*>(rest.data()),
                                   static_cast<int>(rest.size_bytes()), isBigEndian, 2, 1, nullptr);
        if (count <= 0) {
            break;
        }
        // The count is in bytes and often less than asked for, hence the loop: 4096 bytes are 2048
        // samples.
        rest = rest.subspan(count / 2);
    }
    return samples.size() - rest.size();
}

} // namespace tv
