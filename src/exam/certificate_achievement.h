#pragma once
// What a certificate may say the learner did: the whole trail and the exam, or the exam alone
// (opened early with "Já sei CW" or with every stage unlocked). The certificate record does not
// keep this; it is read from the learner's progress whenever the page is drawn, so a learner
// who finishes the trail after passing sees the fuller wording from then on.

#include "state/progress_record.h"
#include "state/settings.h"

namespace ritmora::exam {

enum class CertificateAchievement {
    TrailAndExam, // every stage of the learner's trail done, then the exam passed
    ExamOnly,     // the exam passed without the trail
};

// The trail is the one the learner's callsign and name build, the bonus stage aside, the same
// stages that open the exam when they are all done.
CertificateAchievement certificateAchievement(const state::Settings& settings,
                                              const state::ProgressRecord& progress);

} // namespace ritmora::exam
