#pragma once
// The two kinds of messages between the interface side and the processor. Both are small
// fixed-size records so that they cross the lock-free queues by copy, with no allocation.

#include "audio/band_conditions.h"
#include "audio/cw_config.h"
#include "audio/keyer_event.h"
#include "audio/play_list.h"
#include "morse/element.h"

#include <cstdint>

namespace ritmora::audio {

enum class EngineMessageType : unsigned char {
    Paddle,
    Config,
    Play,
    Stop,
    Reset,
    Conditions,
    Interference
};

// Interface side to processor.
struct EngineMessage {
    EngineMessageType type = EngineMessageType::Stop;
    morse::Element element = morse::Element::Dit; // Paddle
    bool down = false;                            // Paddle
    CwConfig config;                              // Config: the full record
    const PlayList* play = nullptr;               // Play, Interference: owned by the interface side
    BandConditions conditions;                    // Conditions: the full record

    static EngineMessage paddle(morse::Element e, bool down) {
        return {EngineMessageType::Paddle, e, down, {}, nullptr, {}};
    }
    static EngineMessage configure(const CwConfig& c) {
        return {EngineMessageType::Config, morse::Element::Dit, false, c, nullptr, {}};
    }
    static EngineMessage start(const PlayList* list) {
        return {EngineMessageType::Play, morse::Element::Dit, false, {}, list, {}};
    }
    static EngineMessage stop() {
        return {EngineMessageType::Stop, morse::Element::Dit, false, {}, nullptr, {}};
    }
    static EngineMessage reset() {
        return {EngineMessageType::Reset, morse::Element::Dit, false, {}, nullptr, {}};
    }
    static EngineMessage conditionsOf(const BandConditions& c) {
        return {EngineMessageType::Conditions, morse::Element::Dit, false, {}, nullptr, c};
    }
    // The second station's segments, which it sends over and over while a text plays, on a
    // clock of its own. The list replaced (by another or by null) is given back with a "done"
    // of its id, as a play is.
    static EngineMessage interference(const PlayList* list) {
        return {EngineMessageType::Interference, morse::Element::Dit, false, {}, list, {}};
    }
};

enum class ProcessorMessageType : unsigned char { Tone, Mark, Done, Keyer };

// Processor to interface side.
struct ProcessorMessage {
    ProcessorMessageType type = ProcessorMessageType::Tone;
    bool on = false;  // Tone
    int id = 0;       // Mark, Done: the play's id
    int index = 0;    // Mark: the segment's mark
    KeyerEvent event; // Keyer
    // The processor's sample count at the sample the message belongs to (for Keyer: the
    // end of the block that raised it). Lets tests and the exporter place messages exactly.
    std::uint64_t sample = 0;
    // Tone, on: the keyer sounds it (the learner keys), not playback.
    bool keyed = false;
};

} // namespace ritmora::audio
