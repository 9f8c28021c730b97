/*
 * Converts between instants, local dates and text with the calendar types of std::chrono. A local
 * date comes from shifting the instant by its offset and cutting it to whole days. parseIsoTime
 * walks one position through the text with readDigits and accept, builds the time as written and
 * takes the offset out at the end, so its result is UTC.
 */
#include "online/local_time.h"

#include <cstdio>

namespace ritmora::online {

using namespace std::chrono;

UtcOffsetAt fixedUtcOffset(minutes offset) {
    return [offset](Instant) { return offset; };
}

LocalDate localDateAt(Instant time, const UtcOffsetAt& offsetAt) {
    // The shifted value is no longer a true instant, just a carrier for the local fields. At -180
    // minutes, 2026-01-01T01:00Z becomes 22:00 of 2025-12-31; floor rounds down before 1970 too,
    // where a cast would round towards zero.
    const Instant local = time + offsetAt(time);
    const year_month_day date{floor<days>(local)};
    return {int(date.year()), int(unsigned(date.month())), int(unsigned(date.day()))};
}

int daysInMonth(int year, int month) {
    const year_month_day_last last{std::chrono::year{year} / std::chrono::month{unsigned(month)} /
                                   std::chrono::last};
    return int(unsigned(last.day()));
}

std::string monthKey(int year, int month) {
    // Wide enough for two int values of full range, so snprintf does not cut the key.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d", year, month);
    return buffer;
}

namespace {

// Reads exactly `count` decimal digits at `pos`.
bool readDigits(std::string_view text, size_t& pos, size_t count, int& value) {
    // The length is checked before reading, and the position moves on success alone; after a
    // failure value may hold a partial number.
    if (pos + count > text.size())
        return false;
    value = 0;
    for (size_t i = 0; i < count; ++i) {
        const char c = text[pos + i];
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    pos += count;
    return true;
}

bool accept(std::string_view text, size_t& pos, char c) {
    // A mismatch leaves the position alone, so callers can try alternatives in a chain or ignore
    // the result for an optional character.
    if (pos < text.size() && text[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}

} // namespace

std::optional<Instant> parseIsoTime(std::string_view text) {
    size_t pos = 0;
    int y = 0, mo = 0, d = 0;
    if (!readDigits(text, pos, 4, y) || !accept(text, pos, '-') || !readDigits(text, pos, 2, mo) ||
        !accept(text, pos, '-') || !readDigits(text, pos, 2, d))
        return std::nullopt;
    const year_month_day date{std::chrono::year{y}, std::chrono::month{unsigned(mo)},
                              std::chrono::day{unsigned(d)}};
    // Refuses dates such as 2026-02-30, which the digits alone let through.
    if (!date.ok())
        return std::nullopt;
    Instant result = sys_days{date};
    if (pos == text.size())
        return result;

    if (!accept(text, pos, 'T') && !accept(text, pos, 't') && !accept(text, pos, ' '))
        return std::nullopt;
    int h = 0, mi = 0, s = 0;
    if (!readDigits(text, pos, 2, h) || !accept(text, pos, ':') || !readDigits(text, pos, 2, mi))
        return std::nullopt;
    if (accept(text, pos, ':') && !readDigits(text, pos, 2, s))
        return std::nullopt;
    // An hour of 24 and a leap second written as 60 are refused.
    if (h > 23 || mi > 59 || s > 59)
        return std::nullopt;
    result += hours{h} + minutes{mi} + seconds{s};
    if (accept(text, pos, '.') || accept(text, pos, ',')) {
        int fractionDigits = 0;
        int millis = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            // Digits after the third are read but dropped: "1234" gives 123 ms, while "5" is
            // padded to 500 below.
            if (fractionDigits < 3)
                millis = millis * 10 + (text[pos] - '0');
            ++fractionDigits;
            ++pos;
        }
        if (fractionDigits == 0)
            return std::nullopt;
        for (int i = fractionDigits; i < 3; ++i)
            millis *= 10;
        result += milliseconds{millis};
    }
    if (pos == text.size())
        return result;
    if (accept(text, pos, 'Z') || accept(text, pos, 'z'))
        return pos == text.size() ? std::optional(result) : std::nullopt;
    // Some text is left here, since the end was tested above and a Z would have returned.
    const char sign = text[pos];
    if (sign != '+' && sign != '-')
        return std::nullopt;
    ++pos;
    int oh = 0, om = 0;
    if (!readDigits(text, pos, 2, oh))
        return std::nullopt;
    accept(text, pos, ':');
    if (!readDigits(text, pos, 2, om) || pos != text.size() || oh > 23 || om > 59)
        return std::nullopt;
    // 01:00-03:00 becomes 04:00 UTC.
    const minutes offset = hours{oh} + minutes{om};
    // Local time = UTC + offset, so UTC = local - offset.
    return sign == '+' ? result - offset : result + offset;
}

} // namespace ritmora::online
