#include "online/survey_schedule.h"

#include <algorithm>
#include <cmath>

namespace ritmora::online {

namespace {

// first + floor(random x count), held inside [first, first + count - 1] even when the source
// misbehaves and returns 1 or more (or less than 0).
int drawDay(int first, int count, const RandomSource& random) {
    const double r = random();
    const int offset = std::isfinite(r) ? int(std::floor(r * count)) : 0;
    return first + std::clamp(offset, 0, count - 1);
}

} // namespace

SurveyRecord scheduleSurvey(const LocalDate& today, const std::optional<SurveyRecord>& record,
                            const RandomSource& random) {
    const std::string month = monthKey(today);
    if (record && record->month == month)
        return *record;
    const int lastDay = daysInMonth(today.year, today.month);
    if (!record) {
        const int first = today.day + 3;
        if (first > lastDay)
            return {month, lastDay, true, std::nullopt};
        return {month, drawDay(first, lastDay - first + 1, random), false, std::nullopt};
    }
    return {month, drawDay(1, lastDay, random), false, record->pending};
}

bool isSurveyDue(const SurveyRecord& record, const LocalDate& today) {
    return !record.done && record.month == monthKey(today) && today.day >= record.day;
}

} // namespace ritmora::online
