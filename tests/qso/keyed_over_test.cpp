// The learner's keyed overs read as an operator reads them.

#include "qso/keyed_over.h"

#include <gtest/gtest.h>

namespace ritmora::qso {
namespace {

using Words = std::vector<std::string>;

// `calls` lists each call once, in the order first keyed, however often it is repeated. The sender
// is the call after DE; without DE there is none, even when two calls were keyed.
TEST(KeyedOver, CallsAreTakenExactlyAsKeyed) {
    struct Case {
        const char* keyed;
        Words calls;
        std::optional<std::string> sender;
    };
    const Case cases[] = {
        {"PY3XYZ DE PY2ABC K", {"PY3XYZ", "PY2ABC"}, "PY2ABC"},
        // One wrong letter: another call, not a near miss of the right one.
        {"PY3XYS DE PY2ABC K", {"PY3XYS", "PY2ABC"}, "PY2ABC"},
        {"PY3XYZ PY3XYZ DE PY2ABC PY2ABC K", {"PY3XYZ", "PY2ABC"}, "PY2ABC"},
        {"PY3XYZ PY2ABC", {"PY3XYZ", "PY2ABC"}, std::nullopt},
        // An unreadable character leaves no call.
        {"PY3X*Z DE PY2ABC", {"PY2ABC"}, "PY2ABC"},
    };
    for (const Case& c : cases) {
        // Names the row in a failure message, since a failed EXPECT lets the loop run on to the
        // next row.
        SCOPED_TRACE(c.keyed);
        const KeyedOver over = readOver(c.keyed);
        EXPECT_EQ(over.calls, c.calls);
        EXPECT_EQ(over.senderCall, c.sender);
    }
    // The learner's call is the one that is not the station's, so DE is not needed. A miskeyed
    // call comes back as keyed, and an over with only the station's call gives nothing.
    EXPECT_EQ(learnerCallIn(readOver("PY3XYZ PY2ABC"), "PY3XYZ"), "PY2ABC");
    EXPECT_EQ(learnerCallIn(readOver("PY3XYZ DE PY2ABX K"), "PY3XYZ"), "PY2ABX");
    EXPECT_EQ(learnerCallIn(readOver("PY3XYZ K"), "PY3XYZ"), std::nullopt);
}

// A question mark on either end makes a call or a piece of one partial, and a complete call is no
// exception. The repeat words and a bare "?" leave `partial` empty, so no row has both results.
TEST(KeyedOver, PartialCallsAndRequestsForARepeat) {
    struct Case {
        const char* keyed;
        std::optional<std::string> partial;
        bool asksRepeat;
    };
    const Case cases[] = {
        {"PY3?", "PY3", false},
        {"?XYZ", "XYZ", false},
        {"PY3XYZ?", "PY3XYZ", false},
        {"AGN?", std::nullopt, true},
        {"AGN", std::nullopt, true},
        {"PSE RPT", std::nullopt, true},
        {"QRZ?", std::nullopt, true},
        {"?", std::nullopt, true},
        // "HW?" closes an over; it asks nothing to be sent again.
        {"HW? PY3XYZ DE PY2ABC KN", std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyed);
        const KeyedOver over = readOver(c.keyed);
        EXPECT_EQ(over.partial, c.partial);
        EXPECT_EQ(over.asksRepeat, c.asksRepeat);
    }
}

// Both spellings must give the same word: "(" and KN, "<SK>" and SK. "=" also splits words keyed
// without spaces, so "599=NAME" yields three, and TKS is read as TNX. `closing` marks the end of
// the contact, not of the over: it is true for SK and TU but false for KN and AR.
TEST(KeyedOver, ProsignsAsTheDecoderGivesThemOrAsLetters) {
    struct Case {
        const char* keyed;
        Words words;
        bool closing;
    };
    const Case cases[] = {
        {"PY3XYZ DE PY2ABC (", {"PY3XYZ", "DE", "PY2ABC", "KN"}, false},
        {"PY3XYZ DE PY2ABC KN", {"PY3XYZ", "DE", "PY2ABC", "KN"}, false},
        {"TNX QSO 73 <SK>", {"TNX", "QSO", "73", "SK"}, true},
        {"TKS QSO 73 SK", {"TNX", "QSO", "73", "SK"}, true},
        {"NAME PEDRO +", {"NAME", "PEDRO", "AR"}, false},
        {"UR 599=NAME PEDRO", {"UR", "599", "BT", "NAME", "PEDRO"}, false},
        {"TU", {"TU"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyed);
        const KeyedOver over = readOver(c.keyed);
        EXPECT_EQ(over.words, c.words);
        EXPECT_EQ(over.closing, c.closing);
    }
}

// A value sent twice is read once, even a city of two words: "PORTO ALEGRE PORTO ALEGRE" gives
// "PORTO ALEGRE". The city runs on until a word such as HW?, K or BK, which must not end up in it.
TEST(KeyedOver, ReportNameAndCityThroughRepeatsAndAbbreviations) {
    struct Case {
        const char* keyed;
        std::optional<std::string> report;
        std::optional<std::string> name;
        std::optional<std::string> city;
    };
    // The first row's two literals join into one over; the space ending the first keeps DE and
    // PY2ABC apart.
    const Case cases[] = {
        {"PY3XYZ DE PY2ABC R TNX UR RST 579 579 NAME PEDRO PEDRO QTH SAO PAULO HW? PY3XYZ DE "
         "PY2ABC KN",
         "579", "PEDRO", "SAO PAULO"},
        {"UR 5NN NM ANA ANA QTH PORTO ALEGRE PORTO ALEGRE K", "599", "ANA", "PORTO ALEGRE"},
        {"RPRT 449 OP JOSE LOC RECIFE BK", "449", "JOSE", "RECIFE"},
        {"TNX QSO 73", std::nullopt, std::nullopt, std::nullopt},
        // "699" is no report (readability runs 1 to 5).
        {"UR 699", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyed);
        const KeyedOver over = readOver(c.keyed);
        EXPECT_EQ(over.report, c.report);
        // NM and OP introduce a name just as NAME does, and LOC a city just as QTH does.
        EXPECT_EQ(over.name, c.name);
        EXPECT_EQ(over.city, c.city);
    }
}

// In cut numbers T stands for 0 and N for 9, so "TT1" is 1 and "1N" is 19. The serial is the
// number after the report; a report alone, or one followed by TU, has none.
TEST(KeyedOver, ContestExchangeWithCutNumbers) {
    struct Case {
        const char* keyed;
        std::optional<int> serial;
    };
    const Case cases[] = {
        {"PY3XYZ 5NN 001", 1}, {"PY3XYZ 5NN TT1", 1},        {"PY3XYZ 599 12", 12},
        {"PY3XYZ 5NN 1N", 19}, {"PY3XYZ 5NN", std::nullopt}, {"PY3XYZ 5NN TU", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyed);
        const KeyedOver over = readOver(c.keyed);
        // The same for every row: 5NN and 599 are one report, and the digits of the serial must
        // not be read as a call or replace the report.
        EXPECT_EQ(over.report, "599");
        EXPECT_EQ(over.serial, c.serial);
        EXPECT_EQ(over.calls, Words{"PY3XYZ"});
    }
}

// Only the last word decides, and only once a word space follows it, because until then more
// characters could still turn it into another word. Prosigns count in the decoder's single
// characters as well as in letters.
TEST(KeyedOver, AnOverEndsWithTheWordThatHandsTheBandOver) {
    for (const char* text :
         {"PY3XYZ DE PY2ABC K ", "HW? ( ", "HW? KN ", "73 <SK> ", "73 SK ", "NAME PEDRO + ", "BK "})
        EXPECT_TRUE(endsOver(text)) << text;
    // Not yet: no word space after it, or another word last ("K" inside "PY3XYZ K1A").
    for (const char* text : {"PY3XYZ DE PY2ABC K", "PY3XYZ DE K1A ", "", " ", "PY3? "})
        EXPECT_FALSE(endsOver(text)) << text;
}

// CQ counts with or without DE after it. Spaces alone make an empty over.
TEST(KeyedOver, CqIsSeenAnywhere) {
    EXPECT_TRUE(readOver("CQ CQ DE PY2ABC PY2ABC K").cq);
    EXPECT_TRUE(readOver("CQ TEST PY2ABC").cq);
    EXPECT_FALSE(readOver("PY3XYZ DE PY2ABC K").cq);
    EXPECT_TRUE(readOver("   ").empty());
}

} // namespace
} // namespace ritmora::qso
