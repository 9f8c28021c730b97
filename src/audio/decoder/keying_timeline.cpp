/*
 * Keeps two queues in order of arrival, one of tone intervals and one of character labels. Both
 * are trimmed only when a tone message comes in, so labels stay past the window until the next
 * tone.
 */
#include "audio/decoder/keying_timeline.h"

#include <algorithm>

namespace ritmora::audio {

void KeyingTimeline::tone(bool on, double nowMs, bool keyed) {
    if (on)
        tones_.push_back(ToneInterval{nowMs, std::nullopt, keyed});
    else if (!tones_.empty() && !tones_.back().end)
        tones_.back().end = nowMs;

    // An interval still sounding counts as ending now, so it never leaves while it sounds.
    while (!tones_.empty() && nowMs - tones_.front().end.value_or(nowMs) > windowMs)
        tones_.pop_front();
    // At nowMs 20000 a label from 5000 stays, its age being exactly the window, while one from
    // 4999 goes.
    while (!labels_.empty() && nowMs - labels_.front().t > windowMs)
        labels_.pop_front();
}

void KeyingTimeline::keyer(const KeyerEvent& event, double nowMs) {
    const auto entry = decoder_.push(event);
    if (entry && entry->ch != " ") {
        std::string ch = entry->ch;
        std::erase_if(ch, [](char c) { return c == '<' || c == '>'; });
        labels_.push_back(TimelineLabel{nowMs, std::move(ch)});
    }
    // Waiting until nothing is pending keeps a half-keyed character from being lost.
    if (decoder_.output().size() > decoderLimit && decoder_.pending().empty())
        decoder_.clear();
}

} // namespace ritmora::audio
