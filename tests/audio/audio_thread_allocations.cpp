/*
 * Every replaced operator new funnels into one allocator and every operator delete into one
 * release, so array, sized, nothrow and aligned forms share the same counting. The flag is per
 * thread while the totals are shared, so a block freed on another thread counts only where the
 * flag is set.
 */
#include "audio_thread_allocations.h"

#include <cstddef>
#include <cstdlib>
#include <new>

namespace ritmora::audio::alloc {
thread_local bool countAllocations = false;
std::atomic<std::uint64_t> audioThreadAllocations{0};
std::atomic<std::uint64_t> audioThreadFrees{0};
} // namespace ritmora::audio::alloc

using namespace ritmora::audio::alloc;

namespace {
void* allocate(std::size_t n, std::size_t alignment = 0) {
    // Counted before the attempt, so a failed request counts too.
    if (countAllocations)
        audioThreadAllocations.fetch_add(1, std::memory_order_relaxed);
    void* p = nullptr;
    // Plain malloc already meets smaller alignments; 64, for example, takes the posix_memalign
    // path.
    if (alignment > alignof(std::max_align_t)) {
        if (posix_memalign(&p, alignment, n ? n : 1) != 0)
            p = nullptr;
    } else {
        // Zero bytes become one, since malloc(0) may return null, which orThrow would turn into
        // bad_alloc.
        p = std::malloc(n ? n : 1);
    }
    return p;
}
void release(void* p) {
    if (p && countAllocations)
        audioThreadFrees.fetch_add(1, std::memory_order_relaxed);
    // free accepts blocks from both malloc and posix_memalign, so deletes can ignore size and
    // alignment.
    std::free(p);
}
void* orThrow(void* p) {
    if (!p)
        throw std::bad_alloc();
    return p;
}
} // namespace

void* operator new(std::size_t n) {
    return orThrow(allocate(n));
}
void* operator new[](std::size_t n) {
    return orThrow(allocate(n));
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    return allocate(n);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    return allocate(n);
}
void* operator new(std::size_t n, std::align_val_t a) {
    return orThrow(allocate(n, std::size_t(a)));
}
void* operator new[](std::size_t n, std::align_val_t a) {
    return orThrow(allocate(n, std::size_t(a)));
}
void operator delete(void* p) noexcept {
    release(p);
}
void operator delete[](void* p) noexcept {
    release(p);
}
void operator delete(void* p, std::size_t) noexcept {
    release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    release(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    release(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    release(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    release(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    release(p);
}
