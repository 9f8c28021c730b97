#pragma once
// The sending drill of a block: one item at a time to key on the paddle, with the code guide
// on until the item has been sent right once. It owns the send target that listens to the
// paddle and judges the keyed text, and the player of "Modelo". Each send result counts for
// the item and for every character position; a right one brings the next item, a wrong one
// keeps the item and turns the guide on. It records no session. Inactive (its screen hidden),
// it stops listening, drops the attempt in progress and stops its sound. Interface thread
// only.

#include "audio/facade/audio_engine.h"
#include "audio/facade/text_player.h"
#include "course/drills/drill_session.h"
#include "drill_widgets/qml/send_target_view_model.h"
#include "drill_widgets/send_attempt.h"
#include "text/random_source.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace ritmora::drills {

class SendDrillViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        ritmora::state::LearnerStateBridge* learner READ learner WRITE setLearner NOTIFY changed)
    Q_PROPERTY(ritmora::audio::AudioEngine* engine READ engine WRITE setEngine NOTIFY engineChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(QString stageId READ stageId WRITE setStageId NOTIFY changed)
    Q_PROPERTY(int blockIndex READ blockIndex WRITE setBlockIndex NOTIFY changed)
    Q_PROPERTY(ritmora::drill_widgets::SendTargetViewModel* target READ target CONSTANT)
    Q_PROPERTY(QString itemText READ itemText NOTIFY changed)
    Q_PROPERTY(QString meaning READ meaning NOTIFY changed)
    Q_PROPERTY(bool showGuide READ showGuide WRITE setShowGuide NOTIFY changed)
    Q_PROPERTY(bool hasResult READ hasResult NOTIFY changed)
    Q_PROPERTY(bool lastOk READ lastOk NOTIFY changed)
    Q_PROPERTY(QString lastResult READ lastResult NOTIFY changed)
    Q_PROPERTY(QStringList blockItems READ blockItems NOTIFY changed)
    Q_PROPERTY(double keyerWpm READ keyerWpm NOTIFY keyerWpmChanged)

public:
    explicit SendDrillViewModel(QObject* parent = nullptr);

    void setRandom(text::RandomSource random) { random_ = std::move(random); }
    void setTimers(timing::Timers& timers) { target_->setTimers(timers); }

    state::LearnerStateBridge* learner() const { return learner_; }
    void setLearner(state::LearnerStateBridge* learner);
    audio::AudioEngine* engine() const { return player_->engine(); }
    void setEngine(audio::AudioEngine* engine);
    bool active() const { return active_; }
    void setActive(bool active);
    QString stageId() const { return stageId_; }
    void setStageId(const QString& id);
    int blockIndex() const { return blockIndex_; }
    void setBlockIndex(int index);
    drill_widgets::SendTargetViewModel* target() const { return target_; }
    audio::TextPlayer* player() const { return player_; }

    QString itemText() const { return item_ ? QString::fromStdString(item_->text) : QString(); }
    QString meaning() const { return item_ ? QString::fromStdString(item_->meaning) : QString(); }
    bool showGuide() const { return showGuide_; }
    void setShowGuide(bool on);
    bool hasResult() const { return lastResult_.has_value(); }
    bool lastOk() const { return lastOk_; }
    QString lastResult() const { return lastResult_.value_or(QString()); }
    QStringList blockItems() const { return drill_ ? textsOf(drill_->items) : QStringList(); }
    double keyerWpm() const;

    // "Modelo": the item at the keyer speed.
    Q_INVOKABLE void model();
    // "Próxima": another item, the last result cleared.
    Q_INVOKABLE void skip();
    // What the send target judged for the item.
    void sendResult(const drill_widgets::SendResult& result);

signals:
    void changed();
    void engineChanged();
    void activeChanged();
    void keyerWpmChanged();

private:
    void reload();
    void pick();
    void showItem();

    QPointer<state::LearnerStateBridge> learner_;
    QMetaObject::Connection settingsConnection_;
    QString stageId_;
    int blockIndex_ = 0;
    bool active_ = true;
    text::RandomSource random_ = text::systemRandomSource();
    drill_widgets::SendTargetViewModel* target_;
    audio::TextPlayer* player_;
    std::optional<DrillStage> drill_;
    std::optional<course::StageItem> item_;
    bool showGuide_ = false;
    bool lastOk_ = false;
    std::optional<QString> lastResult_;
};

} // namespace ritmora::drills
