// The stations on the simulated band: only calls the prefix rules allow, the same stations for
// the same seed, and reports that follow the band.

#include "qso/call_signs.h"
#include "qso/signal_report.h"
#include "qso/station_generator.h"

#include <gtest/gtest.h>
#include <set>

namespace ritmora::qso {
namespace {

// Fields not set here keep BandSetting's own defaults. An empty snrDb asks for a band without
// noise, and foreignShare is a fraction, so 0.3 means about three foreign stations in ten.
BandSetting band(double pitchHz, double wpm, std::optional<double> snrDb, double foreignShare) {
    BandSetting b;
    b.pitchHz = pitchHz;
    b.wpm = wpm;
    b.snrDb = snrDb;
    b.foreignShare = foreignShare;
    return b;
}

// Both predicates run on each row because they nest: a Brazilian call has to be a valid one too,
// while K1ABC is valid without being Brazilian. QQ1ABC has an ordinary shape, two letters, a digit
// and a suffix, and is still refused, so the prefix itself counts and not just the shape.
TEST(CallSigns, PrefixRules) {
    struct Case {
        const char* call;
        bool brazilian;
        bool valid;
    };
    const Case cases[] = {
        {"PY2ABC", true, true},    {"PP5A", true, true},     {"PU8XYZ", true, true},
        {"ZV1AB", true, true},     {"ZZ9ZZZ", true, true},   {"PT7JK", true, true},
        {"PY0ABC", false, false},  // region digits run 1 to 9
        {"PZ2ABC", false, false},  // PZ is Suriname's, not a Brazilian series
        {"ZU2ABC", false, false},  // below ZV
        {"PY2ABCD", false, false}, // four letters after the digit
        {"PY2", false, false},     // no suffix
        {"PYXABC", false, false},  // no digit
        {"K1ABC", false, true},    {"DL0XYZ", false, true},  {"LU4AA", false, true},
        {"JA1A", false, true},     {"QQ1ABC", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        EXPECT_EQ(isBrazilianCall(c.call), c.brazilian);
        EXPECT_EQ(isValidCall(c.call), c.valid);
    }
}

TEST(CallSigns, ReportsAndWordsAreNotCalls) {
    for (const char* word : {"5NN", "599", "57N", "TNX", "73", "NAME"})
        EXPECT_FALSE(looksLikeCall(word)) << word;
    // The expected answer is worked out from the word itself: without a '*' it must pass as a
    // call, with one it must not. PY2ABC and K1A therefore expect true, PY3X*Z1A false.
    for (const char* word : {"PY2ABC", "K1A", "PY3X*Z1A"})
        EXPECT_EQ(looksLikeCall(word), std::string_view(word).find('*') == std::string::npos)
            << word;
}

TEST(StationGenerator, EveryCallFollowsThePrefixRulesAndIsNew) {
    StationGenerator generator(42, band(600, 20, std::nullopt, 0.3));
    std::set<std::string> calls;
    // With a share of 0.3, 2000 draws should give about 600 foreign stations, with a standard
    // deviation near 20. The bounds below leave 150 on either side, and since the seed is fixed
    // the count changes only when the drawing itself does.
    int foreign = 0;
    for (int i = 0; i < 2000; ++i) {
        const Station s = generator.next();
        ASSERT_TRUE(s.foreign ? isForeignCall(s.call) : isBrazilianCall(s.call)) << s.call;
        // insert() reports false in second when the call is already in the set, so a single repeat
        // among the 2000 stops the test.
        ASSERT_TRUE(calls.insert(s.call).second) << "repeated " << s.call;
        ASSERT_FALSE(s.name.empty());
        ASSERT_FALSE(s.city.empty());
        // Upper-case ASCII only: the code has no accents.
        for (char c : s.name + s.city)
            ASSERT_TRUE((c >= 'A' && c <= 'Z') || c == ' ') << s.name << " " << s.city;
        foreign += s.foreign ? 1 : 0;
    }
    EXPECT_GT(foreign, 450);
    EXPECT_LT(foreign, 750);
}

TEST(StationGenerator, ABrazilianStationLivesInItsCallsRegion) {
    // A foreign share of 0 is needed here. Brazilian calls have two letters before the region
    // digit, which puts it at index 2, whereas in a foreign call such as K1ABC index 2 is a
    // letter.
    StationGenerator generator(7, band(600, 20, std::nullopt, 0));
    for (int i = 0; i < 300; ++i) {
        const Station s = generator.next();
        if (s.city == "PORTO ALEGRE") {
            EXPECT_EQ(s.call[2], '3') << s.call;
        } else if (s.city == "SAO PAULO") {
            EXPECT_EQ(s.call[2], '2') << s.call;
        } else if (s.city == "RECIFE") {
            EXPECT_EQ(s.call[2], '7') << s.call;
        }
    }
}

TEST(StationGenerator, TheSameSeedGivesTheSameStations) {
    const BandSetting noisy = band(650, 18, 3, 0.2);
    StationGenerator a(2027, noisy);
    StationGenerator b(2027, noisy);
    StationGenerator other(2028, noisy);
    bool differs = false;
    for (int i = 0; i < 50; ++i) {
        const Station s = a.next();
        EXPECT_EQ(s, b.next());
        // One difference in 50 rounds is enough. Once it is found, || skips the right side and
        // `other` draws no more, which does no harm because nothing later compares it.
        differs = differs || !(s == other.next());
    }
    // Both generators have made the same 50 draws by now, so this also shows that their state
    // stayed in step through next().
    EXPECT_EQ(a.pileup(8), b.pileup(8));
    EXPECT_TRUE(differs);
}

// Pinned: a change of the draws (or a standard library's distribution creeping in) changes
// every replayed session, and this shows it.
TEST(StationGenerator, TheStationsOfASeedArePinned) {
    // The default BandSetting is part of what is pinned: changing a default can move these values
    // even when the drawing code stays as it was.
    StationGenerator generator(1, BandSetting{});
    const Station first = generator.next();
    EXPECT_EQ(first.call, "CX0K");
    EXPECT_EQ(first.name, "PETER");
    EXPECT_EQ(first.city, "MONTEVIDEO");
    EXPECT_EQ(first.pitchHz, 450);
    EXPECT_EQ(first.wpm, 21);
    EXPECT_EQ(first.serial, 177);
    // The second call depends on where the first station left the generator, so an extra or
    // missing draw can show here even if the first station looks right.
    EXPECT_EQ(generator.next().call, "PS6FGH");
}

TEST(StationGenerator, APileupIsOneToEightStationsOnPitchesOfTheirOwn) {
    StationGenerator generator(5, band(600, 20, std::nullopt, 0.2));
    for (int count : {0, 1, 3, 8, 12}) {
        const auto stations = generator.pileup(count);
        // Counts outside the range are brought to its nearest end instead of being refused: 0
        // gives one station and 12 gives eight.
        ASSERT_EQ(int(stations.size()), std::clamp(count, 1, 8));
        for (std::size_t i = 0; i < stations.size(); ++i)
            for (std::size_t j = i + 1; j < stations.size(); ++j) {
                // Starting j at i + 1 compares each pair once, 28 pairs for eight stations. A gap
                // of exactly 20 Hz passes, so eight stations spread over at least 140 Hz.
                EXPECT_GE(std::abs(stations[i].pitchHz - stations[j].pitchHz), 20);
                EXPECT_NE(stations[i].call, stations[j].call);
            }
    }
}

TEST(SignalReport, FollowsStrengthAndNoise) {
    struct Case {
        double strengthDb;
        std::optional<double> snrDb;
        const char* report;
    };
    // The middle digit doesn't follow strengthDb alone: -12 dB earns an 8 where -6 dB earns a 6.
    // Adding snrDb explains it, since the sums -27, 0, 3, 8 and 20 go with the digits 3, 6, 7, 8
    // and 9.
    const Case cases[] = {
        {-24, -3, "339"},                         // weak in heavy noise
        {0, std::nullopt, "599"},                 // strong on a quiet band
        {0, 20, "599"},           {-6, 6, "469"}, // level with the noise: readable with difficulty
        {-9, 12, "479"},          {-12, 20, "589"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(signalReport(c.strengthDb, c.snrDb), c.report) << c.strengthDb;
    // Just the nines turn into N; the 7 of 579 is kept.
    EXPECT_EQ(contestReport("599"), "5NN");
    EXPECT_EQ(contestReport("579"), "57N");
}

} // namespace
} // namespace ritmora::qso
