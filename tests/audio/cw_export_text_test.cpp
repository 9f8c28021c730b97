// ritmora-cw's parts that need no process: the text read piece by piece, the line about
// ignored characters, and the header for a length known in advance.

#include "audio/cw_export/ignored_characters.h"
#include "audio/cw_export/text_segments.h"
#include "audio/offline_renderer.h"
#include "audio/wav_writer.h"
#include "text/unicode_text.h"

#include <gtest/gtest.h>

using namespace ritmora::audio;
using ritmora::morse::Segment;

namespace {

std::vector<Segment> joined(TextInput input, double wpm, std::optional<double> effective,
                            std::size_t readBytes) {
    std::vector<Segment> all;
    forEachSegmentList(
        input, wpm, effective,
        [&](std::vector<Segment> s) {
            EXPECT_FALSE(s.empty());
            all.insert(all.end(), s.begin(), s.end());
            return true;
        },
        nullptr, readBytes);
    EXPECT_FALSE(input.error());
    return all;
}

std::uint64_t le(const std::vector<unsigned char>& b, std::size_t at, int n) {
    std::uint64_t v = 0;
    for (int i = 0; i < n; ++i)
        v |= std::uint64_t(b[at + std::size_t(i)]) << (8 * i);
    return v;
}

} // namespace

// Read a few bytes at a time, so that pieces end everywhere: inside UTF-8 sequences, between
// a letter and its accents, inside prosigns (one only once eight accents are stripped), in
// runs of white space and right before a word break.
TEST(ExportText, PiecesJoinedAreTheSegmentsOfTheWholeFoldedText) {
    const std::string text = "CQ CQ de PY2XX  ação\tcoração <sk>\n\nvocê <S\u0301\u0301\u0301\u0301"
                             "\u0301\u0301\u0301\u0301K> é e\u0301 «73» <<AS> = fim ";
    const std::string folded = ritmora::text::stripCombiningMarks(text);
    for (const auto& [wpm, effective] : {std::pair{20.0, 20.0}, std::pair{25.0, 8.0}}) {
        const auto whole = ritmora::morse::buildSegments(folded, wpm, effective);
        ASSERT_FALSE(whole.empty());
        for (std::size_t readBytes : {1, 2, 3, 5, 7, 64, 2048})
            EXPECT_EQ(joined(TextInput::fromText(text), wpm, effective, readBytes), whole)
                << readBytes << " bytes at a time, " << wpm << "/" << effective;
    }
}

TEST(ExportText, CountsTheCharactersWithoutACode) {
    TextInput input = TextInput::fromText("«olá» € dó ré <x> €");
    IgnoredCharacters ignored;
    forEachSegmentList(
        input, 20, std::nullopt, [](std::vector<Segment>) { return true; }, &ignored, 4);
    EXPECT_EQ(ignored.count(), 6u);
    EXPECT_EQ(ignored.message(), "6 caracteres sem código Morse foram ignorados: « » € < >");

    IgnoredCharacters one;
    one.add(U'€');
    EXPECT_EQ(one.message(), "1 caractere sem código Morse foi ignorado: €");
    EXPECT_EQ(IgnoredCharacters().message(), "");

    // Invisible characters by their code; a long list cut short.
    IgnoredCharacters many;
    many.add(U'\u200B');
    for (char32_t c = U'\u4E00'; c < U'\u4E00' + 30; ++c)
        many.add(c);
    const std::string m = many.message();
    EXPECT_EQ(m.rfind("31 caracteres sem código Morse foram ignorados: U+200B 一 丁", 0), 0u) << m;
    EXPECT_NE(m.find("\u4E12 …"), std::string::npos) << m; // the twentieth, and no more
    EXPECT_EQ(m.substr(m.size() - 4), " …") << m;
}

TEST(WavHeader, PlainRiffUpToItsLimitThenRf64) {
    const auto riff = wavHeader(maxRiffSamples, 48000);
    ASSERT_EQ(riff.size(), 44u);
    EXPECT_EQ(std::string(riff.begin(), riff.begin() + 4), "RIFF");
    EXPECT_EQ(le(riff, 4, 4), 0xFFFFFFFFu - 1); // 36 + data, the largest even size
    EXPECT_EQ(le(riff, 40, 4), 2 * maxRiffSamples);

    const std::uint64_t n = maxRiffSamples + 1;
    const auto rf64 = wavHeader(n, 48000);
    ASSERT_EQ(rf64.size(), 80u);
    EXPECT_EQ(std::string(rf64.begin(), rf64.begin() + 4), "RF64");
    EXPECT_EQ(le(rf64, 4, 4), 0xFFFFFFFFu);
    EXPECT_EQ(std::string(rf64.begin() + 8, rf64.begin() + 16), "WAVEds64");
    EXPECT_EQ(le(rf64, 16, 4), 28u);
    EXPECT_EQ(le(rf64, 20, 8), 72 + 2 * n);
    EXPECT_EQ(le(rf64, 28, 8), 2 * n);
    EXPECT_EQ(le(rf64, 36, 8), n);
    EXPECT_EQ(std::string(rf64.begin() + 48, rf64.begin() + 52), "fmt ");
    EXPECT_EQ(le(rf64, 56, 2), 1u); // PCM
    EXPECT_EQ(le(rf64, 60, 4), 48000u);
    EXPECT_EQ(std::string(rf64.begin() + 72, rf64.begin() + 76), "data");
    EXPECT_EQ(le(rf64, 76, 4), 0xFFFFFFFFu);
}
