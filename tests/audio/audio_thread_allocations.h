#pragma once
// Counts every allocation and free made on a thread that has been marked as the audio
// thread. The test program replaces the global operator new and delete to do so.

#include <atomic>
#include <cstdint>

namespace ritmora::audio::alloc {

// Set on the thread whose allocations are to be counted.
extern thread_local bool countAllocations;
extern std::atomic<std::uint64_t> audioThreadAllocations;
extern std::atomic<std::uint64_t> audioThreadFrees;

} // namespace ritmora::audio::alloc
