#pragma once
// The learning cards of the `conhecer` phase: which card shows, its item played 350 ms after
// it shows (a new card first cancels that), the cards whose repeat-after-me strip reached its
// goal, and where mastery leads: the item's mirror in the same block when it is still to be
// mastered, else the next card still to be mastered (wrapping around), else, with automatic
// advance, out of the phase (`finished`). Nothing here is recorded. Interface thread only.

#include "course/qml/stage_rows.h"
#include "timing/wait_timers.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace ritmora::course {

class LearnCardsModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The cards; a card's mirror is "" or the text of another of the same cards.
    Q_PROPERTY(
        QList<ritmora::course::StageCardRow> cards READ cards WRITE setCards NOTIFY cardsChanged)
    Q_PROPERTY(bool autoAdvance READ autoAdvance WRITE setAutoAdvance NOTIFY autoAdvanceChanged)
    Q_PROPERTY(int index READ index NOTIFY indexChanged)
    Q_PROPERTY(int count READ count NOTIFY cardsChanged)
    Q_PROPERTY(ritmora::course::StageCardRow current READ current NOTIFY indexChanged)
    Q_PROPERTY(bool last READ last NOTIFY indexChanged)
    // One flag per card, for the dots.
    Q_PROPERTY(QList<bool> masteredFlags READ masteredFlags NOTIFY masteredChanged)
    Q_PROPERTY(QString counter READ counter NOTIFY indexChanged)

public:
    explicit LearnCardsModel(QObject* parent = nullptr);
    ~LearnCardsModel() override;

    void setTimers(timing::Timers& timers) { timers_ = &timers; }

    QList<StageCardRow> cards() const { return cards_; }
    void setCards(const QList<StageCardRow>& cards);
    bool autoAdvance() const { return autoAdvance_; }
    void setAutoAdvance(bool on);
    int index() const { return index_; }
    int count() const { return int(cards_.size()); }
    StageCardRow current() const;
    bool last() const { return index_ == count() - 1; }
    QList<bool> masteredFlags() const;
    QString counter() const;
    QString textAt(int index) const;

    // Shows a card (clamped to the cards); a different card plays its item 350 ms later.
    Q_INVOKABLE void show(int index);
    Q_INVOKABLE void step(int offset) { show(index_ + offset); }
    // Enter: the next card, or out of the phase from the last.
    Q_INVOKABLE void forward();
    // Plays the shown item now.
    Q_INVOKABLE void replay();
    // The shown card's strip reached its goal.
    Q_INVOKABLE void masterCurrent();

signals:
    void cardsChanged();
    void autoAdvanceChanged();
    void indexChanged();
    void masteredChanged();
    void playRequested(const QString& text);
    void finished();

private:
    void showAt(int index);

    timing::Timers* timers_ = &timing::realTimers();
    QList<StageCardRow> cards_;
    bool autoAdvance_ = true;
    int index_ = 0;
    QSet<QString> mastered_;
    std::unique_ptr<timing::Wait> playWait_;
};

} // namespace ritmora::course
