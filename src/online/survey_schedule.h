#pragma once
// When the monthly satisfaction question is asked: a day drawn at random in each local month.

#include "online/local_time.h"
#include "online/survey_record.h"
#include "text/random_source.h"

#include <optional>

namespace ritmora::online {

using text::RandomSource;

// The record for the month of `today`. A record of this month is returned unchanged. With no
// record at all (the first start) the day is drawn from three days after today to the month's
// last day, and a month too short for that is skipped (done, day = last day). A record of
// another month draws any day of this month and keeps its pending answer.
SurveyRecord scheduleSurvey(const LocalDate& today, const std::optional<SurveyRecord>& record,
                            const RandomSource& random);

// Not done, of this month, and today is on or after its day.
bool isSurveyDue(const SurveyRecord& record, const LocalDate& today);

} // namespace ritmora::online
