#pragma once
// The two-way message channel between the interface thread and the audio thread: one
// preallocated single-producer single-consumer queue each way, and a few atomics the audio
// thread publishes after every block. Neither side ever blocks; a full queue refuses the
// message (try_enqueue never allocates).

#include "audio/processor_messages.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <readerwriterqueue/readerwriterqueue.h>

namespace ritmora::audio {

struct MessageChannel {
    // `quietAfter` while the processor has something to do.
    static constexpr std::uint64_t busy = ~std::uint64_t{0};

    explicit MessageChannel(std::size_t capacity = 8192)
        : toProcessor(capacity)
        , fromProcessor(capacity) {}

    // Written by the interface thread, read by the audio thread.
    moodycamel::ReaderWriterQueue<EngineMessage> toProcessor;
    // Written by the audio thread, read by the interface thread.
    moodycamel::ReaderWriterQueue<ProcessorMessage> fromProcessor;
    // Messages the audio thread had to drop because the interface side fell behind. A "done"
    // is never among them: it reaches the interface side through its play list instead.
    std::atomic<std::uint64_t> dropped{0};
    // Stored by the audio thread at the end of every block: when the processor is idle
    // (nothing plays, the keyer rests with nothing owed, the tone has faded out), how many
    // messages it has applied so far; otherwise `busy`. One value, so that the state and the
    // count always come from the same block. The interface side stops draining once this
    // equals the number of messages it has sent: everything the processor will say until
    // the next message is then already in `fromProcessor`.
    std::atomic<std::uint64_t> quietAfter{0};
    // The processor's sample position at the end of its latest block.
    std::atomic<std::uint64_t> position{0};
};

} // namespace ritmora::audio
