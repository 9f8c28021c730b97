#pragma once
// The two-way message channel between the interface thread and the audio thread: one
// preallocated single-producer single-consumer queue each way. Neither side ever blocks;
// a full queue refuses the message (try_enqueue never allocates).

#include "audio/processor_messages.h"

#include <atomic>
#include <cstddef>
#include <readerwriterqueue/readerwriterqueue.h>

namespace ritmora::audio {

struct MessageChannel {
    explicit MessageChannel(std::size_t capacity = 8192)
        : toProcessor(capacity)
        , fromProcessor(capacity) {}

    // Written by the interface thread, read by the audio thread.
    moodycamel::ReaderWriterQueue<EngineMessage> toProcessor;
    // Written by the audio thread, read by the interface thread.
    moodycamel::ReaderWriterQueue<ProcessorMessage> fromProcessor;
    // Messages the audio thread had to drop because the interface side fell behind.
    std::atomic<std::uint64_t> dropped{0};
};

} // namespace ritmora::audio
