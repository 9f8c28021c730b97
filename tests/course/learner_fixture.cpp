/*
 * Gives tests a learner whose stores sit on the fixture's own storage, with a bridge over those
 * stores. Progress can be planted in two ways, both written to the same progress store: a single
 * result goes through the ordinary recording function, while a completed stage is written straight
 * into the record.
 */
#include "learner_fixture.h"

#include "course/curriculum.h"
#include "state/progress_store.h"

namespace ritmora::testing {

LearnerFixture::LearnerFixture(QObject* parent)
    : QObject(parent)
    , stores_(std::make_unique<state::LearnerStores>(storage_))
    , bridge_(std::make_unique<state::LearnerStateBridge>(*stores_)) {}

// The bridge goes before the stores it follows.
LearnerFixture::~LearnerFixture() {
    bridge_.reset();
    stores_.reset();
}

void LearnerFixture::recordItemResult(const QString& stageId, const QString& itemText, bool sent,
                                      bool ok) {
    state::recordItemResult(stores_->progress, stageId.toStdString(), itemText.toStdString(),
                            sent ? state::Direction::Tx : state::Direction::Rx, ok);
}

// An id that matches no stage, bonus included, leaves the record untouched.
void LearnerFixture::completeStage(const QString& stageId) {
    const state::Settings& settings = *stores_->settings.get();
    std::vector<course::Stage> stages = course::buildStages(settings.myCall, settings.name);
    stages.push_back(course::bonusStage());
    for (const course::Stage& stage : stages) {
        if (stage.id != stageId.toStdString())
            continue;
        // The whole stage goes in as one change. Its items are overwritten, with counts exactly at
        // the goal and zeros for the rest, while other stages keep theirs.
        stores_->progress.set([&](const state::ProgressRecord& record) {
            state::ProgressRecord next = record;
            for (const auto& block : stage.blocks)
                for (const course::StageItem& item : block)
                    next.items[stage.id][item.text] = {stage.goal.rx, stage.goal.tx, 0, 0};
            return next;
        });
    }
}

} // namespace ritmora::testing
