/*
 * Works out the learner's points from the course, the progress record and the exam result: hits up
 * to each goal, finished stages, practice sessions and the final exam. These four parts are whole
 * numbers that add up to the score, while accuracy and seconds are reported beside it and earn
 * nothing. No state is kept between calls.
 */
#include "online/ranking_score.h"

#include "online/ranking_weights.h"
#include "online/rounding.h"
#include "state/progress_queries.h"

#include <algorithm>
#include <cmath>

namespace ritmora::online {

double speedFactor(double wpm) {
    // A speed of 0 or NaN counts as 10 wpm, factor 1. Within the limits 25 wpm gives 2.5; 60 wpm
    // is held to 4 and 3 wpm raised to 0.5.
    const double speed = (wpm == 0 || std::isnan(wpm)) ? 10.0 : wpm;
    return std::min(4.0, std::max(0.5, speed / 10.0));
}

RankingScore rankingScore(std::span<const course::Stage> stages,
                          const state::ProgressRecord& progress, bool passedExam) {
    RankingScore result;
    for (const course::Stage& stage : stages) {
        bool hasItems = false;
        bool complete = true;
        for (const auto& block : stage.blocks) {
            for (const course::StageItem& item : block) {
                hasItems = true;
                const state::ItemStats counters = state::itemStats(progress, stage.id, item.text);
                // A corrupt negative counter must not take points away.
                const int rx = std::max(0, counters.rx);
                const int tx = std::max(0, counters.tx);
                // Hits past the goal earn nothing: 35 against a goal of 20 count as 20. Widened
                // first, so the product is taken in 64 bits.
                result.course += std::int64_t(std::min(rx, stage.goal.rx)) * rankingWeights.rx +
                                 std::int64_t(std::min(tx, stage.goal.tx)) * rankingWeights.tx;
                if (rx < stage.goal.rx || tx < stage.goal.tx)
                    complete = false;
            }
        }
        // `hasItems` keeps a stage without items, whose `complete` was never cleared, from
        // counting as done.
        if (hasItems && complete)
            ++result.stagesDone;
    }
    result.stages = std::int64_t(result.stagesDone) * rankingWeights.stage;

    double practice = 0;
    for (const state::SessionEntry& session : progress.sessions) {
        const double accuracy =
            std::isfinite(session.accuracy) ? std::clamp(session.accuracy, 0.0, 1.0) : 0.0;
        // 200 characters at 0.9 accuracy and 20 wpm add 200 * 0.9 * 2 = 360.
        practice += std::max(0, session.chars) * accuracy * speedFactor(session.wpm);
    }
    // Rounded once, after summing, so many small sessions are not each rounded away.
    result.practice = roundedWhole(practice);

    result.exam = passedExam ? rankingWeights.exam : 0;

    std::int64_t hits = 0;
    std::int64_t total = 0;
    for (const auto& [character, stats] : progress.chars) {
        hits += std::int64_t(stats.rxOk) + stats.txOk;
        total += std::int64_t(stats.rxTotal) + stats.txTotal;
    }
    // With no attempts accuracy stays unset, which the screen shows as a dash.
    if (total != 0)
        result.accuracy = double(hits) / double(total);

    // A damaged record may hold any double here (1e300): held to what a figure holds.
    result.seconds = std::isfinite(progress.seconds) ? roundedWhole(progress.seconds) : 0;
    result.score = result.course + result.stages + result.practice + result.exam;
    return result;
}

} // namespace ritmora::online
