#pragma once
// The send target's state: the text to send, what the learner has keyed so far and the
// verdict. The drill or practice that shows the target owns it, sets its text and takes its
// `result` in C++. While active it listens to the paddle through its own keyed-text session
// and every decoded character goes to `accept`. Once as many characters as expected have
// arrived the attempt is judged and locked; 900 ms later (1500 ms after a wrong one) it
// unlocks, clears and gives `result`. A new text starts afresh and cancels a pending result;
// so does going inactive, which also stops listening. Interface thread only.

#include "audio/decoder/qml/keyed_entry_listener.h"
#include "drill_widgets/qml/send_cell_row.h"
#include "drill_widgets/send_attempt.h"
#include "timing/wait_timers.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace ritmora::drill_widgets {

class SendTargetViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the drill or practice that shows it")
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(QList<ritmora::drill_widgets::SendCellRow> cells READ cells NOTIFY changed)
    Q_PROPERTY(bool locked READ locked NOTIFY changed)
    // A SendVerdict: 0 none, 1 right, 2 wrong.
    Q_PROPERTY(int verdict READ verdict NOTIFY changed)
    Q_PROPERTY(int sentCount READ sentCount NOTIFY changed)
    // The verdict as a screen reader says it, once judged.
    Q_PROPERTY(QString spokenVerdict READ spokenVerdict NOTIFY changed)
    // The pattern being keyed now ("" when none).
    Q_PROPERTY(QString pending READ pending NOTIFY pendingChanged)

public:
    static constexpr int rightPauseMs = 900;
    static constexpr int wrongPauseMs = 1500;

    explicit SendTargetViewModel(QObject* parent = nullptr);
    ~SendTargetViewModel() override;

    void setTimers(timing::Timers& timers) { timers_ = &timers; }
    // The engine whose keyer it listens to while active.
    void setEngine(audio::AudioEngine* engine) { listener_.setEngine(engine); }
    bool active() const { return listener_.open(); }
    // Inactive, it hears nothing and forgets the attempt in progress.
    void setActive(bool active);
    // Whether a keyed-text session is attached to the keyer now.
    bool listening() const { return listener_.listening(); }
    // Whether a result is still to come.
    bool resultPending() const { return pause_ != nullptr; }

    QString text() const { return text_; }
    void setText(const QString& text);
    QList<SendCellRow> cells() const;
    bool locked() const { return attempt_.locked(); }
    int verdict() const { return int(attempt_.verdict()); }
    int sentCount() const { return int(attempt_.sent().size()); }
    QString spokenVerdict() const;
    QString pending() const { return listener_.pending(); }
    QStringList expected() const;
    QStringList sent() const;

    // A character decoded from the paddle (a word space, or the error sign that takes back
    // the last one).
    void accept(const QString& character);
    // Backspace or Delete: takes back the last character while unlocked.
    Q_INVOKABLE void erase();

signals:
    void textChanged();
    void changed();
    // The attempt was judged now; `result` follows after the pause.
    void judged(bool ok);
    void result(const ritmora::drill_widgets::SendResult& result);
    void pendingChanged();

private:
    void finish();

    timing::Timers* timers_ = &timing::realTimers();
    QString text_;
    SendAttempt attempt_;
    std::unique_ptr<timing::Wait> pause_;
    audio::KeyedEntryListener listener_;
};

} // namespace ritmora::drill_widgets
