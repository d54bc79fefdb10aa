/*
 * Blends, masks and samples rows of 32-bit premultiplied pixels with alpha in the top byte. The
 * row functions walk in groups of eight lanes and hand the remainder to the same helpers with a
 * smaller count, so that nothing is read or written past the row's end. Channels are multiplied
 * two at a time in 16-bit halves, with weights in which 256 means one.
 */
#include "runtime/render/Blend.hpp"

#include <algorithm>
#include <cstring>

// Eight pixels at a time, in whatever vector instructions the processor has.
#if defined(__x86_64__)
#define WIDEST_VECTORS [[gnu::target_clones("avx2", "default")]]
#else
#define WIDEST_VECTORS
#endif
// The helpers must be inlined into each clone of a row function, to be compiled for that clone's
// instructions.
#define INLINE [[gnu::always_inline]] inline

namespace tv {
namespace {

constexpr int lanes = 8;
using Pixels [[gnu::vector_size(32)]] = std::uint32_t;
using Halves [[gnu::vector_size(32)]] = std::uint16_t;
using Pairs [[gnu::vector_size(32)]] = std::uint64_t;

constexpr std::uint32_t evenBytes = 0x00ff00ff;

// Lanes from `count` on stay zero, which reads as clear pixels. `count` may be 0 to 8.
INLINE Pixels load(const std::uint32_t* from, int count) {
    Pixels pixels{};
    std::memcpy(&pixels, from, count * sizeof *from);
    return pixels;
}

INLINE void store(std::uint32_t* to, Pixels pixels, int count) {
    std::memcpy(to, &pixels, count * sizeof *to);
}

INLINE bool isZero(Pixels pixels) {
    const auto pairs = Pairs(pixels);
    return (pairs[0] | pairs[1] | pairs[2] | pairs[3]) == 0;
}

// Weights run from 0 to 256.
INLINE Pixels scaled(Pixels pixels, Pixels weight) {
    // The weight is copied into both halves of its lane, so 128 becomes 0x00800080. The largest
    // product, 255 * 256 = 65280, still fits in 16 bits. The even bytes are shifted back down,
    // while the odd ones are already in place and only need the mask.
    const auto both = Halves(weight | weight << 16);
    return Pixels((Halves(pixels & evenBytes) * both) >> 8) |
           (Pixels((Halves(pixels) >> 8) * both) & ~evenBytes);
}

INLINE Pixels mixed(Pixels from, Pixels to, Pixels weight) {
    const auto toward = Halves(weight | weight << 16);
    const Halves stay = 256 - toward;
    // Adding 128 rounds to the nearest value. The two weights sum to 256, so the total is at most
    // 255 * 256 + 128 = 65408 and cannot overflow.
    const Halves even = Halves(from & evenBytes) * stay + Halves(to & evenBytes) * toward + 128;
    const Halves odd = (Halves(from) >> 8) * stay + (Halves(to) >> 8) * toward + 128;
    return Pixels(even >> 8) | (Pixels(odd) & ~evenBytes);
}

// Stretches an alpha of 0 to 255 to a weight of 0 to 256 by adding its top bit: 127 stays 127, 128
// becomes 129 and 255 becomes 256, so an opaque mask changes nothing.
INLINE Pixels alphaWeight(Pixels pixels) {
    return (pixels >> 24) + (pixels >> 31);
}

// The plain sum cannot carry into the next channel as long as no source channel exceeds its alpha.
// With alpha 128 a white target gives 255 * 128 >> 8 = 127, and 128 + 127 = 255.
INLINE Pixels over(Pixels source, Pixels target) {
    return source + scaled(target, 256 - (source >> 24));
}

INLINE Pixels shaded(Pixels pixels, const Shade& shade) {
    if (shade.keep != 256) {
        const Pixels color =
            scaled(pixels, Pixels{} + shade.keep) + scaled(Pixels{} + shade.tint, pixels >> 24);
        // Tinting changes the colour only; the pixel's own alpha is put back before everything is
        // scaled by the shade's.
        pixels = (color & 0x00ffffff) | (pixels & 0xff000000);
    }
    return scaled(pixels, Pixels{} + shade.alpha);
}

INLINE void blendSome(std::uint32_t* target, const std::uint32_t* source, int count,
                      const Shade& shade) {
    Pixels pixels = load(source, count);
    if (isZero(pixels)) {
        return;
    }
    if (!shade.isNone()) {
        pixels = shaded(pixels, shade);
    }
    // Opaque pixels replace the target without reading it. A short load has clear lanes at its
    // end, so a remainder takes the other way, with the same result.
    store(target, isZero(~pixels >> 24) ? pixels : over(pixels, load(target, count)), count);
}

// The pixel at each offset, and its right neighbour, mixed.
INLINE Pixels across(const std::uint32_t* source, Pixels offsets, Pixels weight) {
    // One 64-bit read fetches a pixel and its right neighbour. The pairs are grouped as 0, 1, 4, 5
    // and 2, 3, 6, 7 so that the shuffles, which part left from right pixels, stay within each
    // 128-bit half.
    const auto pair = [&](int lane) __attribute__((always_inline)) {
        std::uint64_t both;
        std::memcpy(&both, source + offsets[lane], sizeof both);
        return both;
    };
    const auto first = Pixels(Pairs{pair(0), pair(1), pair(4), pair(5)});
    const auto second = Pixels(Pairs{pair(2), pair(3), pair(6), pair(7)});
    return mixed(__builtin_shufflevector(first, second, 0, 2, 8, 10, 4, 6, 12, 14),
                 __builtin_shufflevector(first, second, 1, 3, 9, 11, 5, 7, 13, 15), weight);
}

INLINE Pixels sampled(const std::uint32_t* source, int stride, Pixels u, Pixels v) {
    // The upper 16 bits are the whole row or column, and the next 8 are the weight of the
    // neighbour. A u of 0x00028000 means column 2, mixed with column 3 at 128 of 256.
    const Pixels offsets = (v >> 16) * static_cast<std::uint32_t>(stride) + (u >> 16);
    const Pixels right = u >> 8 & 255;
    return mixed(across(source, offsets, right), across(source + stride, offsets, right),
                 v >> 8 & 255);
}

// A turned picture is walked across its rows, in an order that the processor does not foresee, and
// most of the time went to waiting for its pixels. A prefetch never faults, so it may look past
// the pixels' ends, and its address is reckoned as a number for that reason.
INLINE void prefetch(const std::uint32_t* source, int stride, Pixels u, Pixels v) {
    const Pixels offsets = (v >> 16) * static_cast<std::uint32_t>(stride) + (u >> 16);
    const auto start = reinterpret_cast<std::uintptr_t>(source);
    const std::uintptr_t below = static_cast<std::uintptr_t>(stride) * sizeof *source;
    for (int lane = 0; lane < lanes; ++lane) {
        const std::uintptr_t at = start + std::uintptr_t{offsets[lane]} * sizeof *source;
        __builtin_prefetch(reinterpret_cast<const void*>(at)); // NOLINT(performance-no-int-to-ptr)
        __builtin_prefetch(
            reinterpret_cast<const void*>(at + below)); // NOLINT(performance-no-int-to-ptr)
    }
}

} // namespace

WIDEST_VECTORS void blendRow(std::uint32_t* target, const std::uint32_t* source, int count,
                             const Shade& shade) {
    // The target's pixels have the type of the shade's fields, so writing them might change the
    // caller's shade as far as the compiler knows. A local copy need not be read again for each
    // group.
    const Shade own = shade;
    int done = 0;
    for (; done + lanes <= count; done += lanes) {
        blendSome(target + done, source + done, lanes, own);
    }
    if (done < count) {
        blendSome(target + done, source + done, count - done, own);
    }
}

WIDEST_VECTORS void blendColor(std::uint32_t* target, int count, std::uint32_t color,
                               const Shade& shade) {
    Pixels pixels = Pixels{} + color;
    if (isZero(pixels) || count <= 0) {
        return;
    }
    if (!shade.isNone()) {
        pixels = shaded(pixels, shade);
    }
    int done = 0;
    // Opacity is judged after shading, because a shade's alpha can make an opaque colour
    // translucent.
    if (isZero(~pixels >> 24)) {
        for (; done + lanes <= count; done += lanes) {
            store(target + done, pixels, lanes);
        }
        store(target + done, pixels, count - done);
        return;
    }
    for (; done + lanes <= count; done += lanes) {
        store(target + done, over(pixels, load(target + done, lanes)), lanes);
    }
    store(target + done, over(pixels, load(target + done, count - done)), count - done);
}

WIDEST_VECTORS void maskRow(std::uint32_t* target, const std::uint32_t* mask, int count) {
    int done = 0;
    for (; done + lanes <= count; done += lanes) {
        store(target + done,
              scaled(load(target + done, lanes), alphaWeight(load(mask + done, lanes))), lanes);
    }
    const int rest = count - done;
    store(target + done, scaled(load(target + done, rest), alphaWeight(load(mask + done, rest))),
          rest);
}

WIDEST_VECTORS void sampleRow(std::uint32_t* target, int count, const std::uint32_t* source,
                              int stride, std::int32_t u, std::int32_t v, std::int32_t du,
                              std::int32_t dv) {
    constexpr Pixels steps{0, 1, 2, 3, 4, 5, 6, 7};
    const auto stepU = static_cast<std::uint32_t>(du);
    const auto stepV = static_cast<std::uint32_t>(dv);
    Pixels us = static_cast<std::uint32_t>(u) + steps * stepU;
    // The steps are unsigned, so a negative dv wraps around: adding 0xffffffff moves back by one.
    Pixels vs = static_cast<std::uint32_t>(v) + steps * stepV;
    int done = 0;
    for (; done + lanes <= count; done += lanes) {
        store(target + done, sampled(source, stride, us, vs), lanes);
        us += lanes * stepU;
        vs += lanes * stepV;
    }
    if (done < count) {
        // Lanes past the end sample the corner.
        const auto used = Pixels(steps < static_cast<std::uint32_t>(count - done));
        // The comparison gives all ones or all zeros. With three pixels left, lanes 0 to 2 keep
        // their places and lanes 3 to 7 go to (0, 0), since all eight lanes read the source.
        store(target + done, sampled(source, stride, us & used, vs & used), count - done);
    }
}

WIDEST_VECTORS void prefetchRow(const std::uint32_t* source, int stride, std::int32_t u,
                                std::int32_t v, std::int32_t du, std::int32_t dv, int count) {
    constexpr Pixels steps{0, 1, 2, 3, 4, 5, 6, 7};
    const auto stepU = static_cast<std::uint32_t>(du);
    const auto stepV = static_cast<std::uint32_t>(dv);
    Pixels us = static_cast<std::uint32_t>(u) + steps * stepU;
    Pixels vs = static_cast<std::uint32_t>(v) + steps * stepV;
    // The last group is asked for whole, even past `count`.
    for (int done = 0; done < count; done += lanes) {
        prefetch(source, stride, us, vs);
        us += lanes * stepU;
        vs += lanes * stepV;
    }
}

// The kinds are 0 for clear, 1 for translucent and 2 for opaque. The first pixel is read
// unconditionally, so `count` must be at least 1.
WIDEST_VECTORS int runLength(const std::uint32_t* pixels, int count) {
    const auto kindOf = [](auto pixel) {
        return (pixel != 0 ? 1 : 0) + (pixel >= 0xff000000 ? 1 : 0);
    };
    const auto kind = static_cast<std::uint32_t>(kindOf(pixels[0]));
    int done = 0;
    for (; done + lanes <= count; done += lanes) {
        const Pixels some = load(pixels + done, lanes);
        const Pixels kinds = (Pixels(some != 0) & 1) + (Pixels(some >= 0xff000000) & 1);
        if (!isZero(kinds ^ kind)) {
            break;
        }
    }
    // Finds the exact end inside the group that differed, or within the remainder. In a row of 16
    // with 10 opaque pixels first, the loop above accepts 8 and this one adds 2.
    while (done < count && static_cast<std::uint32_t>(kindOf(pixels[done])) == kind) {
        ++done;
    }
    return done;
}

void prefetchPixels(const std::uint32_t* pixels, int count) {
    constexpr int line = 64 / sizeof *pixels;
    for (int done = 0; done < count; done += line) {
        __builtin_prefetch(pixels + done);
    }
    // The pixels need not begin at a cache line's start, so steps of 16 pixels can miss the line
    // that holds the last one.
    if (count > 0) {
        __builtin_prefetch(pixels + count - 1);
    }
}

} // namespace tv
