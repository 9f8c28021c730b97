#pragma once
// A learner of its own for a screen under test: every store over a fresh in-memory key-value
// store, and the bridge a screen takes as its `learner`. QML tests create one per test and
// write records through it.

#include "state/bridge/learner_state_bridge.h"
#include "state/learner_stores.h"
#include "state/memory_key_value_store.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace ritmora::testing {

class LearnerFixture : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ritmora::state::LearnerStateBridge* learner READ learner CONSTANT)

public:
    explicit LearnerFixture(QObject* parent = nullptr);
    ~LearnerFixture() override;

    state::LearnerStateBridge* learner() const { return bridge_.get(); }

    // One success (or miss) of an item of a stage, received or sent.
    Q_INVOKABLE void recordItemResult(const QString& stageId, const QString& itemText, bool sent,
                                      bool ok = true);
    // Every item of the stage (a stage of the learner's trail, or the bonus stage) at its goal.
    Q_INVOKABLE void completeStage(const QString& stageId);

private:
    state::MemoryKeyValueStore storage_;
    std::unique_ptr<state::LearnerStores> stores_;
    std::unique_ptr<state::LearnerStateBridge> bridge_;
};

} // namespace ritmora::testing
