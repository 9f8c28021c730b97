// A long text rendered list by list sounds exactly like one render of the whole text.

#include "audio/offline_renderer.h"
#include "morse/segments.h"

#include <gtest/gtest.h>

using namespace ritmora::audio;
using ritmora::morse::Segment;

namespace {

CwConfig tone() {
    CwConfig c;
    c.toneHz = 700;
    c.volume = 0.8;
    return c;
}

// The segments split before each of `cuts`, rendered list after list.
std::vector<float> streamed(const std::vector<Segment>& segments, std::vector<std::size_t> cuts,
                            double rate) {
    std::vector<float> out;
    SegmentStreamRenderer renderer(tone(), rate, [&](std::span<const float> s) {
        out.insert(out.end(), s.begin(), s.end());
        return true;
    });
    cuts.push_back(segments.size());
    std::size_t from = 0;
    for (std::size_t cut : cuts) {
        EXPECT_TRUE(renderer.add(
            {segments.begin() + std::ptrdiff_t(from), segments.begin() + std::ptrdiff_t(cut)}));
        from = cut;
    }
    EXPECT_EQ(renderer.samplesRendered(), out.size());
    return out;
}

} // namespace

TEST(SegmentStreamRenderer, ListAfterListIsTheWholeRender) {
    // Many 4096-sample blocks long. The cuts fall right after a tone (the next list starts
    // while the envelope is still falling), after a character gap, before and after a word
    // gap, and between segments one after another.
    const auto segments = ritmora::morse::buildSegments("cq cq de pp5xx <sk> 73", 25, 12);
    for (const double rate : {48000.0, 8000.0}) {
        const std::vector<float> whole = renderSegments(segments, tone(), rate);
        ASSERT_EQ(sampleCount(segments, rate), whole.size());
        for (const std::vector<std::size_t>& cuts :
             {std::vector<std::size_t>{1}, {7, 8, 16, 40}, {15, 16}, {2, 3, 4, 5, 6, 100, 101}}) {
            const std::vector<float> pieces = streamed(segments, cuts, rate);
            ASSERT_EQ(pieces.size(), whole.size());
            EXPECT_TRUE(pieces == whole) << "cuts from " << cuts.front() << " at " << rate;
        }
    }
}

TEST(SegmentStreamRenderer, StopsWhenTheSinkSaysSo) {
    const auto segments = ritmora::morse::buildSegments("paris paris paris", 20);
    int calls = 0;
    SegmentStreamRenderer renderer(tone(), 48000,
                                   [&](std::span<const float>) { return ++calls < 3; });
    EXPECT_FALSE(renderer.add(segments));
    EXPECT_FALSE(renderer.add(segments));
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(renderer.samplesRendered(), 3u * 4096);
}
