#pragma once
// The diagnostic output of `--print-paddle-events` and `--print-keyer-events`, which the
// end-to-end test reads: one line per event, flushed at once. Interface thread only.

#include "audio/keyer_event.h"
#include "audio/keying/paddle_input.h"

#include <cstdio>

namespace ritmora::app {

// "paddle . down" / "paddle - up" for each paddle that differs between the two states.
void printPaddleChange(const audio::PaddleState& before, const audio::PaddleState& after,
                       std::FILE* out = stdout);

// "keyer element .", "keyer char", "keyer word".
void printKeyerEvent(const audio::KeyerEvent& event, std::FILE* out = stdout);

} // namespace ritmora::app
