/*
 * Builds the labels by two routes: an ISO time is parsed and moved to the local zone first, while
 * day and month keys are checked and cut up as text, so no zone can shift them.
 */
#include "online/date_labels.h"

namespace ritmora::online {

namespace {

// The number of an all-digit text, or -1.
int digitsValue(std::string_view text) {
    // At most four digits, which keeps the sum far from overflow; no accepted text is negative, so
    // -1 is free to mean failure.
    if (text.empty() || text.size() > 4)
        return -1;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::string dayMonth(int day, int month) {
    return std::to_string(day) + " " + std::string(monthAbbreviations[size_t(month - 1)]);
}

} // namespace

std::string formatDayMonth(std::string_view isoTime, const UtcOffsetAt& offsetAt) {
    const std::optional<Instant> time = parseIsoTime(isoTime);
    if (!time)
        return "–";
    // At three hours behind UTC, 2026-12-05T01:00Z is still the 4th and reads "4 dez".
    const LocalDate date = localDateAt(*time, offsetAt);
    return dayMonth(date.day, date.month);
}

std::string formatSeriesDay(std::string_view day) {
    if (day.size() != 10 || day[4] != '-' || day[7] != '-' || digitsValue(day.substr(0, 4)) < 0)
        return std::string(day);
    const int month = digitsValue(day.substr(5, 2));
    const int dayOfMonth = digitsValue(day.substr(8, 2));
    // The month is checked before it indexes the table. The day is not compared with the month's
    // length: "2026-02-31" reads "31 fev".
    if (month < 1 || month > 12 || dayOfMonth < 1 || dayOfMonth > 31)
        return std::string(day);
    return dayMonth(dayOfMonth, month);
}

std::string formatMonthLabel(std::string_view month) {
    if (month.size() != 7 || month[4] != '-' || digitsValue(month.substr(0, 4)) < 0)
        return std::string(month);
    const int number = digitsValue(month.substr(5, 2));
    if (number < 1 || number > 12)
        return std::string(month);
    return std::string(monthAbbreviations[size_t(number - 1)]) + " " +
           std::string(month.substr(2, 2));
}

std::string currentMonthKey(Instant now, const UtcOffsetAt& offsetAt) {
    return monthKey(localDateAt(now, offsetAt));
}

} // namespace ritmora::online
