#pragma once
// The sending drill of a block: one item at a time to key on the paddle, with the code guide
// on until the item has been sent right once. Each send result counts for the item and for
// every character position; a right one brings the next item, a wrong one keeps the item and
// turns the guide on. It records no session. Interface thread only.

#include "course/drills/drill_session.h"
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
    Q_PROPERTY(LearnerStateBridge* learner READ learner WRITE setLearner NOTIFY changed)
    Q_PROPERTY(QString stageId READ stageId WRITE setStageId NOTIFY changed)
    Q_PROPERTY(int blockIndex READ blockIndex WRITE setBlockIndex NOTIFY changed)
    Q_PROPERTY(QString itemText READ itemText NOTIFY changed)
    Q_PROPERTY(QString meaning READ meaning NOTIFY changed)
    Q_PROPERTY(bool showGuide READ showGuide WRITE setShowGuide NOTIFY changed)
    Q_PROPERTY(bool hasResult READ hasResult NOTIFY changed)
    Q_PROPERTY(bool lastOk READ lastOk NOTIFY changed)
    Q_PROPERTY(QString lastResult READ lastResult NOTIFY changed)
    Q_PROPERTY(QStringList blockItems READ blockItems NOTIFY changed)
    Q_PROPERTY(double keyerWpm READ keyerWpm NOTIFY changed)

public:
    explicit SendDrillViewModel(QObject* parent = nullptr);

    void setRandom(text::RandomSource random) { random_ = std::move(random); }

    LearnerStateBridge* learner() const { return learner_; }
    void setLearner(LearnerStateBridge* learner);
    QString stageId() const { return stageId_; }
    void setStageId(const QString& id);
    int blockIndex() const { return blockIndex_; }
    void setBlockIndex(int index);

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
    // The send target's result for the item.
    Q_INVOKABLE void sendResult(bool ok, const QStringList& sent, const QStringList& expected);

signals:
    void changed();
    void playRequested(const QString& text, double wpm);

private:
    void reload();
    void pick();

    QPointer<LearnerStateBridge> learner_;
    QString stageId_;
    int blockIndex_ = 0;
    text::RandomSource random_ = text::systemRandomSource();
    std::optional<DrillStage> drill_;
    std::optional<course::StageItem> item_;
    bool showGuide_ = false;
    bool lastOk_ = false;
    std::optional<QString> lastResult_;
};

} // namespace ritmora::drills
