// The figures of a session from the contacts copied.

#include "qso/qso_scores.h"

#include <gtest/gtest.h>

namespace ritmora::qso {
namespace {

// The contact every copy below is held against. The 579 separates the two cut reports used: "57N"
// reads as 579 and is right, "5NN" reads as 599 and is wrong.
Station station() {
    Station s;
    s.call = "PY3XYZ";
    s.name = "JOAO";
    s.city = "PORTO ALEGRE";
    s.reportSent = "579";
    s.serial = 7;
    return s;
}

// Case, extra spaces, cut numbers and leading zeros make no difference. A wrong letter, a missing
// character or an empty copy does.
TEST(QsoScores, CopiesCompareAsAnOperatorWouldRead) {
    struct Case {
        const char* copied;
        const char* sent;
        bool same;
    };
    const Case cases[] = {
        {"py3xyz", "PY3XYZ", true},  {" porto  alegre ", "PORTO ALEGRE", true},
        {"5NN", "599", true},        {"007", "7", true},
        {"PY3XYS", "PY3XYZ", false}, {"", "JOAO", false},
        {"57", "579", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sameCopy(c.copied, c.sent), c.same) << c.copied << " / " << c.sent;
}

// The copy lists call, report, name, city and exchange. One wrong field spoils the contact, but a
// field its mode does not use may stay empty. "007" matches serial 7 while "70" does not, as only
// leading zeros are ignored.
TEST(QsoScores, AContactIsCopiedRightWhenEveryFieldOfItsModeIs) {
    struct Case {
        QsoMode mode;
        CopiedFields copy;
        bool right;
    };
    const Case cases[] = {
        {QsoMode::AnswerCq, {"PY3XYZ", "579", "JOAO", "PORTO ALEGRE", ""}, true},
        {QsoMode::AnswerCq, {"PY3XYZ", "579", "JOAO", "PORTO", ""}, false},
        {QsoMode::CallCq, {"PY3XYS", "579", "JOAO", "PORTO ALEGRE", ""}, false},
        // A contest asks for no name or city, only the number.
        {QsoMode::Contest, {"PY3XYZ", "57N", "", "", "007"}, true},
        {QsoMode::Contest, {"PY3XYZ", "57N", "", "", "70"}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(copiedRight(c.mode, c.copy, station()), c.right)
            << c.copy.city << c.copy.exchange;
}

TEST(QsoScores, FieldsOfEachModeAndTheFigures) {
    QsoScores scores;
    // Before the first contact there is nothing to divide by, so the figures are empty rather than
    // zero.
    EXPECT_FALSE(scores.copyAccuracy());
    EXPECT_FALSE(scores.secondsPerQso());
    scoreContact(scores, QsoMode::AnswerCq, {"PY3XYZ", "579", "JOAO", "PORTO ALEGRE", ""},
                 station());
    scoreContact(scores, QsoMode::AnswerCq, {"PY3XYZ", "599", "JOSE", "PORTO ALEGRE", ""},
                 station());
    EXPECT_EQ(scores.qsos, 2);
    EXPECT_EQ(scores.report.right, 1);
    EXPECT_EQ(scores.name.right, 1);
    EXPECT_EQ(scores.city.right, 2);
    EXPECT_EQ(scores.exchange.total, 0);
    // Two contacts of four fields make 8; the second has the report and name wrong, which leaves
    // 6.
    EXPECT_DOUBLE_EQ(*scores.copyAccuracy(), 6.0 / 8.0);

    // A contest contact adds to the exchange and leaves the name total at 2.
    scoreContact(scores, QsoMode::Contest, {"PY3XYZ", "5NN", "", "", "07"}, station());
    EXPECT_EQ(scores.exchange.right, 1);
    EXPECT_EQ(scores.name.total, 2);

    scores.seconds = 360;
    scores.oversKeyed = 8;
    scores.oversRead = 6;
    scores.stationErrors = 2;
    // 360 seconds over three contacts is 120 each, and 3600 / 120 gives 30 an hour. 6 overs read
    // of 8 keyed is 0.75.
    EXPECT_DOUBLE_EQ(*scores.secondsPerQso(), 120);
    EXPECT_DOUBLE_EQ(*scores.ratePerHour(), 30);
    EXPECT_DOUBLE_EQ(*scores.sendingAccuracy(), 0.75);
    // Two requests and two reports copied wrong (599 and 5NN for 579).
    EXPECT_EQ(scores.errors(), 4);
}

} // namespace
} // namespace ritmora::qso
