/*
 * Rebuilds the learner's stages from the settings and checks them against the progress record, so
 * a changed callsign or name can change the answer.
 */
#include "exam/certificate_achievement.h"

#include "course/curriculum.h"
#include "course/progression.h"

#include <algorithm>

namespace ritmora::exam {

CertificateAchievement certificateAchievement(const state::Settings& settings,
                                              const state::ProgressRecord& progress) {
    const std::vector<course::Stage> stages = course::buildStages(settings.myCall, settings.name);
    // One unfinished stage is enough for the exam-only wording.
    const bool trailDone = std::all_of(stages.begin(), stages.end(), [&](const course::Stage& s) {
        return course::isStageDone(s, progress);
    });
    return trailDone ? CertificateAchievement::TrailAndExam : CertificateAchievement::ExamOnly;
}

} // namespace ritmora::exam
