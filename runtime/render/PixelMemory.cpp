#include "runtime/render/PixelMemory.hpp"

#include <cstdlib>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace tv {
namespace {

constexpr std::size_t hugePage = 2 << 20;

} // namespace

// Touching a backdrop's 1500 small pages can take longer than drawing it, so it gets huge ones.
std::shared_ptr<std::uint32_t> allocatePixels(std::size_t count) {
    const std::size_t bytes = count * sizeof(std::uint32_t);
    if (bytes < hugePage * 3 / 4) {
        if (void* memory = std::calloc(bytes, 1)) {
            return {static_cast<std::uint32_t*>(memory), std::free};
        }
        throw std::bad_alloc();
    }
    // The last huge page is worth having only if most of it is used.
    const std::size_t huge = (bytes + hugePage / 4) / hugePage * hugePage;
    std::size_t room = std::max(bytes, huge) + hugePage;
    void* const mapped = mmap(nullptr, room, PROT_READ | PROT_WRITE,
                              MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (mapped == MAP_FAILED) {
        throw std::bad_alloc();
    }
    const auto release = [mapped, room](void*) { munmap(mapped, room); };
    void* start = mapped;
    std::align(hugePage, bytes, start, room);
    madvise(start, huge, MADV_HUGEPAGE);
    return {static_cast<std::uint32_t*>(start), release};
}

// The heap is grown once, by untouched address space, and keeps it.
void prepareHeap() {
    constexpr int reserve = 64 << 20;
    mallopt(M_MMAP_THRESHOLD, hugePage);
    mallopt(M_TRIM_THRESHOLD, 2 * reserve);
    mallopt(M_TOP_PAD, reserve);
    void* start = sbrk(0);
    // Volatile, or the compiler would leave out both calls.
    void* volatile pastTheTop = std::malloc(hugePage / 2);
    std::free(pastTheTop);
    mallopt(M_TOP_PAD, 0);
    std::size_t grown = static_cast<char*>(sbrk(0)) - static_cast<char*>(start);
    if (std::align(hugePage, hugePage, start, grown) != nullptr) {
        madvise(start, grown, MADV_HUGEPAGE);
    }
}

} // namespace tv
