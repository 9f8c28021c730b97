#pragma once
// ritmora-cw's text as segments, a piece at a time: accents are folded first ("AÇÃO" plays as
// ACAO, as the name rules do), then the program's own tokeniser and segment builder run on
// each piece. However the text is cut, the lists joined are the segments of the whole folded
// text, so memory stays that of one piece.

#include "audio/cw_export/ignored_characters.h"
#include "audio/cw_export/text_input.h"
#include "morse/segments.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace ritmora::audio {

// Receives each non-empty list of segments in order; returns false to stop reading.
using SegmentListSink = std::function<bool(std::vector<morse::Segment>)>;

// Reads `input` to its end (check its error() afterwards). Characters without a Morse code
// go to `ignored` when given. False when the sink stopped the reading.
bool forEachSegmentList(TextInput& input, double wpm, std::optional<double> effectiveWpm,
                        const SegmentListSink& sink, IgnoredCharacters* ignored = nullptr,
                        std::size_t readBytes = 2048);

} // namespace ritmora::audio
