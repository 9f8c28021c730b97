/*
 * Turns the update server's JSON into a checked UpdateManifest and answers the questions the
 * update client asks about it. readUpdateManifest picks the fields for one platform and passes the
 * date through formatUpdateDate; the client then compares versions with isNewerVersion and
 * describes the result with updateInfoJson. The functions share no state, and those that can fail
 * return the failure's text as the second alternative of a variant.
 */
#include "host/update/update_manifest.h"

#include "host/update/semantic_version.h"

#include <array>
#include <cctype>
#include <charconv>
#include <nlohmann/json.hpp>

namespace ritmora::host {

namespace {

using Json = nlohmann::ordered_json;

// A field of another type counts as missing: a version written as the number 1 is reported like no
// version at all.
std::optional<std::string> textField(const Json& object, const char* name) {
    const auto found = object.find(name);
    if (found == object.end() || !found->is_string())
        return std::nullopt;
    return found->get<std::string>();
}

// Exactly `count` digits at `at`.
std::optional<int> digits(std::string_view text, std::size_t at, std::size_t count) {
    // The length is tested first, so a text that is too short gives none instead of being read
    // past its end.
    if (at + count > text.size())
        return std::nullopt;
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// `month` must already be within 1 to 12, since it indexes the table. February has 29 days in 2024
// and 2000 but 28 in 1900.
int daysInMonth(int year, int month) {
    static constexpr std::array<int, 12> days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : days[std::size_t(month - 1)];
}

// Holds for 0 to 99 only: 7 gives "07".
std::string twoDigits(int value) {
    return std::string{char('0' + value / 10), char('0' + value % 10)};
}

} // namespace

// Settled when the program is compiled, so it names the system and processor it was built for,
// such as "linux-x86_64". The manifest's `platforms` object is searched for exactly this text.
std::string currentPlatformKey() {
#if defined(_WIN32)
    std::string key = "windows";
#elif defined(__APPLE__)
    std::string key = "darwin";
#else
    std::string key = "linux";
#endif
#if defined(__aarch64__) || defined(_M_ARM64)
    key += "-aarch64";
#elif defined(__x86_64__) || defined(_M_X64)
    key += "-x86_64";
#elif defined(__i386__) || defined(_M_IX86)
    key += "-i686";
#else
    key += "-unknown";
#endif
    return key;
}

// Version 0.8.0 for linux-x86_64 gives "ritmora 0.8.0 linux-x86_64". The signer has to write the
// same text, spaces included.
std::string updateTrustedComment(std::string_view version, std::string_view platformKey) {
    return "ritmora " + std::string(version) + " " + std::string(platformKey);
}

bool isSecureAddress(std::string_view address) {
    return address.starts_with("https://") && address.size() > 8;
}

// Reads the fields at fixed positions and writes them in another layout:
// "2024-05-01T09:03:07.250Z" becomes "2024-05-01 9:03:07.25 +00:00:00". Both alternatives are
// strings, so callers must tell them apart by index: 0 is the date, 1 the failure.
std::variant<std::string, std::string> formatUpdateDate(std::string_view text) {
    using Result = std::variant<std::string, std::string>;
    auto fail = [](std::string details) { return Result(std::in_place_index<1>, details); };
    const auto year = digits(text, 0, 4);
    const auto month = digits(text, 5, 2);
    const auto day = digits(text, 8, 2);
    // The separators are read only once all three numbers were found, which proves that the text
    // has at least 10 characters.
    if (!year || !month || !day || text[4] != '-' || text[7] != '-')
        return fail("the date is not written as year-month-day");
    if (*month < 1 || *month > 12)
        return fail("the month is out of range");
    if (*day < 1 || *day > daysInMonth(*year, *month))
        return fail("the day is out of range");
    if (text.size() < 11 || (text[10] != 'T' && text[10] != 't' && text[10] != ' '))
        return fail("the date has no time after it");
    const auto hour = digits(text, 11, 2);
    const auto minute = digits(text, 14, 2);
    const auto second = digits(text, 17, 2);
    if (!hour || !minute || !second || text[13] != ':' || text[16] != ':')
        return fail("the time is not written as hours:minutes:seconds");
    // A leap second, written as 60, is refused too.
    if (*hour > 23 || *minute > 59 || *second > 59)
        return fail("the time is out of range");

    std::size_t at = 19;
    std::string fraction;
    if (at < text.size() && text[at] == '.') {
        ++at;
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])))
            fraction += text[at++];
        if (fraction.empty() || fraction.size() > 9)
            return fail("the fraction of a second is not 1 to 9 digits");
    }
    // Drops trailing zeros but keeps one digit: "250" becomes "25" and "000" becomes "0".
    while (fraction.size() > 1 && fraction.back() == '0')
        fraction.pop_back();
    if (fraction.empty())
        fraction = "0";

    char sign = '+';
    int offsetHours = 0;
    int offsetMinutes = 0;
    // Everything left must be the offset, so any text after it makes the date unreadable.
    const std::string_view zone = text.substr(at);
    if (zone == "Z" || zone == "z") {
    } else if (zone.size() == 6 && (zone[0] == '+' || zone[0] == '-') && zone[3] == ':') {
        const auto h = digits(zone, 1, 2);
        const auto m = digits(zone, 4, 2);
        if (!h || !m || *h > 23 || *m > 59)
            return fail("the offset from UTC is out of range");
        sign = zone[0];
        offsetHours = *h;
        offsetMinutes = *m;
    } else {
        return fail("the offset from UTC is missing or unreadable");
    }
    // "-00:00" is written as "+00:00", so zero has one form.
    if (offsetHours == 0 && offsetMinutes == 0)
        sign = '+';

    std::string out = std::string(text.substr(0, 10)) + ' ' + std::to_string(*hour) + ':' +
                      twoDigits(*minute) + ':' + twoDigits(*second) + '.' + fraction + ' ' + sign +
                      twoDigits(offsetHours) + ':' + twoDigits(offsetMinutes) + ":00";
    return Result(std::in_place_index<0>, out);
}

std::variant<UpdateManifest, std::string> readUpdateManifest(std::string_view body,
                                                             std::string_view platformKey) {
    using Result = std::variant<UpdateManifest, std::string>;
    // The `false` turns parse exceptions off; broken JSON comes back as a discarded value instead.
    const Json json = Json::parse(body, nullptr, false);
    if (json.is_discarded() || !json.is_object())
        return Result(std::in_place_index<1>, "the updater response is not a JSON object");

    UpdateManifest manifest;
    const auto version = textField(json, "version");
    if (!version)
        return std::string(updateFailures::missingVersion);
    manifest.version = *version;
    manifest.notes = textField(json, "notes");
    // The date may be missing, but one that is present and malformed fails the whole manifest.
    if (const auto date = textField(json, "pub_date")) {
        auto formatted = formatUpdateDate(*date);
        if (formatted.index() == 1)
            return std::string(updateFailures::invalidDate) + std::get<1>(formatted);
        manifest.date = std::get<0>(std::move(formatted));
    }

    // Without a `platforms` object the top level itself holds the url, signature and size. Once
    // that object exists, a platform missing from it is a failure, and the top level is not used
    // instead.
    const Json* entry = &json;
    if (const auto platforms = json.find("platforms");
        platforms != json.end() && platforms->is_object()) {
        const auto found = platforms->find(std::string(platformKey));
        if (found == platforms->end() || !found->is_object())
            return "the platform `" + std::string(platformKey) +
                   "` was not found in the response `platforms` object";
        entry = &*found;
    }
    const auto url = textField(*entry, "url");
    if (!url)
        return std::string(updateFailures::missingUrl);
    const auto signature = textField(*entry, "signature");
    if (!signature)
        return std::string(updateFailures::missingSignature);
    manifest.url = *url;
    manifest.signature = *signature;
    if (const auto size = entry->find("size"); size != entry->end()) {
        // Checked before any conversion: a JSON number can be far beyond any integer.
        constexpr double largest = 9007199254740992.0; // 2^53, exact in a double
        // A negative integer is not stored as unsigned and ends as invalid. For floating-point
        // numbers the range is tested before the cast, which would be undefined outside it: 1e3
        // gives 1000, while 1.5 becomes 1, differs and is refused. A null size is refused as well.
        if (size->is_number_unsigned() && size->get<std::uint64_t>() <= std::uint64_t(largest))
            manifest.size = std::int64_t(size->get<std::uint64_t>());
        else if (size->is_number_float() && size->get<double>() >= 0 &&
                 size->get<double>() <= largest &&
                 size->get<double>() == double(std::int64_t(size->get<double>())))
            manifest.size = std::int64_t(size->get<double>());
        else
            return std::string(updateFailures::invalidSize) + size->dump() +
                   " is not a number of bytes";
    }
    return manifest;
}

nlohmann::ordered_json updateInfoJson(const UpdateManifest& manifest,
                                      std::string_view currentVersion) {
    Json info = Json::object();
    info["version"] = manifest.version;
    info["currentVersion"] = std::string(currentVersion);
    // Missing notes or dates are written as null, so the object has the same four keys each time.
    info["notes"] = manifest.notes ? Json(*manifest.notes) : Json(nullptr);
    info["date"] = manifest.date ? Json(*manifest.date) : Json(nullptr);
    return info;
}

// An unreadable version on either side is a failure, not "no update". Equal versions give false,
// and so does "1.0.0-beta.2" offered to "1.0.0".
std::variant<bool, std::string> isNewerVersion(std::string_view offered, std::string_view current) {
    const auto offeredVersion = parseSemanticVersion(offered);
    if (!offeredVersion)
        return std::string(updateFailures::invalidVersion) + "\"" + std::string(offered) +
               "\" is not a semantic version";
    const auto currentVersion = parseSemanticVersion(current);
    if (!currentVersion)
        return std::string(updateFailures::invalidVersion) + "\"" + std::string(current) +
               "\" is not a semantic version";
    return compareVersions(*offeredVersion, *currentVersion) > 0;
}

} // namespace ritmora::host
