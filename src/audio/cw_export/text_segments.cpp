#include "audio/cw_export/text_segments.h"

#include "morse/tokens.h"
#include "text/unicode_text.h"

#include <string>

namespace ritmora::audio {

namespace {

// Text that offers no place to cut (only a run of combining marks does) is cut anyway past
// this size; the tokens could then differ from those of the whole text, but no real text
// holds such a run.
constexpr std::size_t maxHeldBytes = 64 * 1024;

std::size_t finalCharacterStart(std::string_view text) {
    std::size_t at = text.size();
    while (at > 0 && (static_cast<unsigned char>(text[at - 1]) & 0xC0) == 0x80)
        --at;
    return at > 0 ? at - 1 : 0;
}

} // namespace

bool forEachSegmentList(TextInput& input, double wpm, std::optional<double> effectiveWpm,
                        const SegmentListSink& sink, IgnoredCharacters* ignored,
                        std::size_t readBytes) {
    morse::Tokenizer tokenizer;
    morse::SegmentBuilder builder(wpm, effectiveWpm);
    std::vector<morse::Token> tokens;
    std::vector<char32_t> dropped;
    std::vector<morse::Segment> segments;
    const auto handOver = [&] {
        if (segments.empty())
            return true;
        std::vector<morse::Segment> ready;
        ready.swap(segments);
        return sink(std::move(ready));
    };
    const auto take = [&](std::string_view piece) {
        tokens.clear();
        dropped.clear();
        tokenizer.feed(text::stripCombiningMarks(piece), tokens, ignored ? &dropped : nullptr);
        for (char32_t c : dropped)
            ignored->add(c);
        builder.add(tokens, segments);
        return handOver();
    };

    std::string held;
    std::string buffer(readBytes, '\0');
    for (;;) {
        const std::size_t n = input.read(buffer.data(), buffer.size());
        if (n == 0)
            break;
        held.append(buffer, 0, n);
        std::size_t cut = morse::tokenizeCut(held);
        if (cut == 0 && held.size() > maxHeldBytes)
            cut = finalCharacterStart(held);
        if (cut == 0)
            continue;
        if (!take(std::string_view(held).substr(0, cut)))
            return false;
        held.erase(0, cut);
    }
    if (!take(held))
        return false;
    builder.finish(segments);
    return handOver();
}

} // namespace ritmora::audio
