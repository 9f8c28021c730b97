#pragma once
// The learner's ranking score, computed locally from the progress record and the exam record.

#include "course/stage.h"
#include "state/progress_record.h"

#include <cstdint>
#include <optional>
#include <span>

namespace ritmora::online {

struct RankingScore {
    std::int64_t score = 0;    // course + stages + practice + exam
    std::int64_t course = 0;   // item results on the trail, each up to its stage's goal
    std::int64_t stages = 0;   // stagesDone x the stage weight
    std::int64_t practice = 0; // recorded sessions, weighted by speed
    std::int64_t exam = 0;     // the exam weight when a certificate exists
    int stagesDone = 0;
    std::optional<double> accuracy; // per-character hit rate; empty when nothing was recorded
    std::int64_t seconds = 0;       // total practice time, rounded

    friend bool operator==(const RankingScore&, const RankingScore&) = default;
};

// How much a practice session at this speed counts: wpm / 10 held between 0.5 and 4. A speed of
// 0 (what a session without a recorded speed holds) or not a number counts as 10 wpm.
double speedFactor(double wpm);

// The score over the given stages (the trail followed by the bonus stage), the progress record
// and whether the final exam was passed.
RankingScore rankingScore(std::span<const course::Stage> stages,
                          const state::ProgressRecord& progress, bool passedExam);

} // namespace ritmora::online
