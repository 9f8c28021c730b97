// The log file read back by a reader written here from the ADIF format itself: a header ended
// by <EOH>, then records of fields `<NAME:LENGTH>` (an optional `:TYPE` after the length)
// followed by exactly LENGTH characters of value, each record ended by <EOR>. Text between
// fields is ignored, as the format says.

#include "qso/adif_writer.h"

#include <cctype>
#include <gtest/gtest.h>
#include <map>

namespace ritmora::qso {
namespace {

using Record = std::map<std::string, std::string>;

// What readAdif makes of one file. Names are upper-cased keys and values are kept as written, so
// the tests look fields up by name and see nothing of the order they were written in. With no
// header, the preamble and header map stay empty.
struct AdifFile {
    bool hasHeader = false;
    std::string preamble; // the header's free text
    Record header;
    std::vector<Record> records;
};

// The cast matters: std::toupper is undefined for negative values, which bytes above 0x7F are
// wherever char is signed.
std::string upper(std::string text) {
    for (char& c : text)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Fails the test on any tag that does not parse or a length that runs past the file.
AdifFile readAdif(const std::string& text) {
    AdifFile file;
    std::size_t at = 0;
    // Only the first character decides whether there is a header. A text that opens with '<' goes
    // straight to records, and an <EOH> in it is then reported as unexpected.
    if (!text.empty() && text[0] != '<') {
        file.hasHeader = true;
        const std::size_t first = text.find('<');
        file.preamble = text.substr(0, first);
        // With no '<' in the whole text this is npos: the preamble takes everything and the search
        // below ends the loop at once.
        at = first;
    }
    Record current;
    bool inHeader = file.hasHeader;
    while (true) {
        // Starting at the end of the last value skips the free text between fields, and a '<'
        // inside a value is never taken for a tag as long as its length is right.
        const std::size_t open = text.find('<', at);
        if (open == std::string::npos)
            break;
        const std::size_t close = text.find('>', open);
        if (close == std::string::npos) {
            ADD_FAILURE() << "unclosed tag at " << open;
            break;
        }
        const std::string tag = text.substr(open + 1, close - open - 1);
        const std::size_t colon = tag.find(':');
        const std::string name = upper(tag.substr(0, colon));
        // A tag without a colon is a terminator. <EOH> counts only inside the header and <EOR>
        // only after it.
        if (colon == std::string::npos) {
            if (name == "EOH" && inHeader) {
                file.header = current;
                inHeader = false;
            } else if (name == "EOR" && !inHeader) {
                file.records.push_back(current);
            } else {
                ADD_FAILURE() << "unexpected tag <" << tag << ">";
            }
            // Done for an unexpected tag too, so its fields do not leak into the next record and
            // reading goes on.
            current.clear();
            at = close + 1;
            continue;
        }
        // Cuts off an optional type: in "CALL:6:S" the colons are at 4 and 6, so 6 - 4 - 1 = 1
        // character, "6". Without a type the find gives npos, the count becomes huge and substr
        // stops at the end of the tag.
        const std::string lengthText = tag.substr(colon + 1, tag.find(':', colon + 1) - colon - 1);
        // std::stoul would throw on an empty text and accept a sign or leading spaces, so only
        // plain digits get through to it.
        if (lengthText.empty() || lengthText.find_first_not_of("0123456789") != std::string::npos) {
            ADD_FAILURE() << "bad length in <" << tag << ">";
            break;
        }
        const std::size_t length = std::stoul(lengthText);
        // A value may end exactly at the end of the text. Beyond that substr would quietly return
        // a shorter value, so the overrun has to be caught first.
        if (close + 1 + length > text.size()) {
            ADD_FAILURE() << "<" << tag << "> runs past the end";
            break;
        }
        const std::string value = text.substr(close + 1, length);
        // The value holds exactly LENGTH characters: the next character opens nothing of it.
        const std::size_t after = close + 1 + length;
        // `<CALL:5>PY3XYZ` leaves a 'Z' here and fails. A length one too long takes in the
        // separator instead, and shows up when a test compares the value.
        if (after < text.size() && text[after] != ' ' && text[after] != '\n' && text[after] != '<')
            ADD_FAILURE() << "<" << tag << "> is followed by '" << text[after]
                          << "': its length is short";
        // Checked before the assignment, which would silently replace the earlier value.
        EXPECT_FALSE(current.contains(name)) << name << " twice in one record";
        current[name] = value;
        at = after;
    }
    EXPECT_TRUE(current.empty()) << "fields after the last <EOR>";
    return file;
}

std::chrono::system_clock::time_point utc(int y, unsigned m, unsigned d, int h, int min, int s) {
    using namespace std::chrono;
    // sys_days counts days in UTC, so the result does not depend on the time zone of the machine
    // running the test.
    return sys_days{year{y} / month{m} / day{d}} + hours{h} + minutes{min} + seconds{s};
}

TEST(AdifWriter, EveryFieldReadsBackWithItsLength) {
    LogEntry first;
    first.call = "PY3XYZ";
    first.ownCall = "PY2ABC";
    first.rstSent = "579";
    first.rstReceived = "599";
    first.name = "JOAO";
    first.city = "PORTO ALEGRE";
    first.utc = utc(2027, 1, 3, 21, 5, 9);
    // Copied once the shared fields are set, so both contacts have the same own call and reports
    // and differ in the optional fields.
    LogEntry contest = first;
    contest.call = "LU4AA";
    contest.name.clear();
    contest.city.clear();
    contest.serialSent = 1;
    contest.serialReceived = 123;
    contest.utc = utc(2027, 1, 3, 9, 0, 0);

    const AdifFile file = readAdif(adifText({first, contest}, "1.2.3", utc(2027, 1, 3, 22, 30, 0)));
    EXPECT_TRUE(file.hasHeader);
    EXPECT_FALSE(file.preamble.empty());
    // The last part of the version is left open.
    EXPECT_EQ(file.header.at("ADIF_VER").substr(0, 4), "3.1.");
    EXPECT_EQ(file.header.at("PROGRAMID"), "Ritmora");
    EXPECT_EQ(file.header.at("PROGRAMVERSION"), "1.2.3");
    EXPECT_EQ(file.header.at("CREATED_TIMESTAMP"), "20270103 223000");

    ASSERT_EQ(file.records.size(), 2u);
    const Record expectedFirst{
        {"CALL", "PY3XYZ"},       {"STATION_CALLSIGN", "PY2ABC"},
        {"QSO_DATE", "20270103"}, {"TIME_ON", "210509"},
        {"BAND", "40m"},          {"FREQ", "7.030"},
        {"MODE", "CW"},           {"RST_SENT", "579"},
        {"RST_RCVD", "599"},      {"NAME", "JOAO"},
        {"QTH", "PORTO ALEGRE"},
    };
    // Compares the whole map, so a field too many, such as an STX for a contact without a serial,
    // fails as well. Band, frequency and mode are not set above: these are the values of an entry
    // left as it is.
    EXPECT_EQ(file.records[0], expectedFirst);
    const Record& second = file.records[1];
    EXPECT_EQ(second.at("CALL"), "LU4AA");
    EXPECT_EQ(second.at("TIME_ON"), "090000");
    EXPECT_EQ(second.at("STX"), "1");
    EXPECT_EQ(second.at("SRX"), "123");
    // An empty field is left out, not written with length 0.
    EXPECT_FALSE(second.contains("NAME"));
    EXPECT_FALSE(second.contains("QTH"));
}

TEST(AdifWriter, ValuesStayAsciiAndCannotOpenATag) {
    LogEntry entry;
    entry.call = "PY3XYZ";
    // The two escaped bytes are one UTF-8 letter. They and the angle brackets are expected to be
    // dropped, not replaced, which turns "<EOR>" into plain "EOR".
    entry.name = "JO\xC3\x83O <EOR>";
    entry.city = "S\xC3\x83O PAULO";
    const AdifFile file = readAdif(adifText({entry}, "1", utc(2027, 1, 1, 0, 0, 0)));
    ASSERT_EQ(file.records.size(), 1u);
    EXPECT_EQ(file.records[0].at("NAME"), "JOO EOR");
    EXPECT_EQ(file.records[0].at("QTH"), "SO PAULO");
}

TEST(AdifWriter, AnEmptyLogIsAHeaderAlone) {
    const AdifFile file = readAdif(adifText({}, "1", utc(2027, 1, 1, 0, 0, 0)));
    EXPECT_TRUE(file.hasHeader);
    EXPECT_TRUE(file.records.empty());
    // The name stops at the minutes: 21:05:09 gives 2105.
    EXPECT_EQ(adifFileName(utc(2027, 1, 3, 21, 5, 9)), "ritmora-qso-20270103-2105.adi");
}

} // namespace
} // namespace ritmora::qso
