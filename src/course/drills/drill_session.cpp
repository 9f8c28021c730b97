/*
 * Gives a drill its starting material and writes its outcome to the learner's record. Loading
 * looks the stage up in the learner's own trail and copies out the chosen block and the items
 * before it, so the drill holds its own data. At the end the drill passes back its counts and the
 * start time it noted.
 */
#include "course/drills/drill_session.h"

#include "course/qml/learner_trail.h"
#include "course/stage_lookup.h"
#include "state/progress_store.h"

#include <QDateTime>
#include <chrono>
#include <cmath>

namespace ritmora::drills {

std::optional<DrillStage> loadDrillStage(state::LearnerStateBridge& learner, const QString& stageId,
                                         int blockIndex) {
    std::optional<course::Stage> stage =
        course::LearnerTrail::of(learner).find(stageId.toStdString());
    // The negative test comes first, so the cast to unsigned is only made for valid values. A
    // stage with two blocks accepts 0 and 1.
    if (!stage || blockIndex < 0 || std::size_t(blockIndex) >= stage->blocks.size())
        return std::nullopt;
    DrillStage drill;
    drill.blockIndex = std::size_t(blockIndex);
    drill.items = stage->blocks[drill.blockIndex];
    drill.review = course::earlierItems(*stage, drill.blockIndex);
    // Moved last, since the block and the review items are read from the stage above.
    drill.stage = std::move(*stage);
    if (drill.items.empty())
        return std::nullopt;
    return drill;
}

void recordDrillSession(state::LearnerStateBridge& learner, const std::string& detail, int right,
                        int answers, double wpm, int chars, double openedMs,
                        const timing::Timers& timers) {
    const auto wall =
        std::chrono::duration_cast<std::chrono::milliseconds>(timers.wallNow().time_since_epoch())
            .count();
    state::SessionEntry entry;
    entry.date = QDateTime::fromMSecsSinceEpoch(qint64(wall), Qt::UTC)
                     .toString(Qt::ISODateWithMs)
                     .toStdString();
    entry.kind = "trilha";
    entry.detail = detail;
    // A fraction from 0 to 1: 7 right of 8 gives 0.875, and no answers give 0 instead of a
    // division by zero.
    entry.accuracy = answers > 0 ? double(right) / answers : 0;
    entry.wpm = std::round(wpm);
    entry.chars = chars;
    // `openedMs` must come from the same timers' nowMs(). A negative span becomes 0, and 90600 ms
    // are stored as 91 seconds.
    entry.seconds = int(std::lround(std::max(timers.nowMs() - openedMs, 0.0) / 1000));
    state::recordSession(learner.progress()->store(), entry);
}

QStringList textsOf(const std::vector<course::StageItem>& items) {
    QStringList texts;
    for (const course::StageItem& item : items)
        texts << QString::fromStdString(item.text);
    return texts;
}

} // namespace ritmora::drills
