#include "course/curriculum.h"
#include "exam/certificate_achievement.h"

#include <gtest/gtest.h>

using namespace ritmora;
using exam::CertificateAchievement;
using exam::certificateAchievement;

namespace {

// Every item of the stage at its goal in both directions.
void complete(state::ProgressRecord& progress, const course::Stage& stage) {
    for (const auto& block : stage.blocks)
        for (const course::StageItem& item : block)
            progress.items[stage.id][item.text] =
                state::ItemStats{stage.goal.rx, stage.goal.tx, 0, 0};
}

state::ProgressRecord completed(const std::vector<course::Stage>& stages) {
    state::ProgressRecord progress;
    for (const course::Stage& stage : stages)
        complete(progress, stage);
    return progress;
}

} // namespace

TEST(CertificateAchievement, TheTrailOnlyWhenEveryStageIsDone) {
    state::Settings settings;
    const std::vector<course::Stage> stages = course::buildStages("", "");
    EXPECT_EQ(certificateAchievement(settings, {}), CertificateAchievement::ExamOnly);
    EXPECT_EQ(certificateAchievement(settings, completed(stages)),
              CertificateAchievement::TrailAndExam);

    // One stage short, whichever it is.
    for (std::size_t skipped = 0; skipped < stages.size(); ++skipped) {
        std::vector<course::Stage> others = stages;
        others.erase(others.begin() + std::ptrdiff_t(skipped));
        EXPECT_EQ(certificateAchievement(settings, completed(others)),
                  CertificateAchievement::ExamOnly)
            << stages[skipped].id;
    }

    // The bonus stage is no part of the trail.
    state::ProgressRecord withBonus = completed(stages);
    EXPECT_EQ(certificateAchievement(settings, withBonus), CertificateAchievement::TrailAndExam);
    state::ProgressRecord bonusOnly;
    complete(bonusOnly, course::bonusStage());
    EXPECT_EQ(certificateAchievement(settings, bonusOnly), CertificateAchievement::ExamOnly);
}

// "Já sei CW" and unlocking everything open the exam, not the trail.
TEST(CertificateAchievement, OpeningTheExamEarlyIsNotTheTrail) {
    state::Settings settings;
    settings.examOpen = true;
    EXPECT_EQ(certificateAchievement(settings, {}), CertificateAchievement::ExamOnly);
    settings.unlockAll = true;
    EXPECT_EQ(certificateAchievement(settings, {}), CertificateAchievement::ExamOnly);
    // Finishing the trail afterwards earns the fuller wording.
    EXPECT_EQ(certificateAchievement(settings, completed(course::buildStages("", ""))),
              CertificateAchievement::TrailAndExam);
}

// The learner's callsign and name add stages, and those count too.
TEST(CertificateAchievement, TheLearnersOwnStagesCount) {
    state::Settings settings;
    settings.myCall = "PY2XYZ";
    settings.name = "Ana Lima";
    const std::vector<course::Stage> generic = course::buildStages("", "");
    const std::vector<course::Stage> own = course::buildStages(settings.myCall, settings.name);
    ASSERT_EQ(own.size(), generic.size() + 2);
    EXPECT_EQ(certificateAchievement(settings, completed(generic)),
              CertificateAchievement::ExamOnly);
    EXPECT_EQ(certificateAchievement(settings, completed(own)),
              CertificateAchievement::TrailAndExam);
}
