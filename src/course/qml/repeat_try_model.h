#pragma once
// The repeat-after-me strip under a learning card: the learner keys back the item just heard.
// While active it listens to the paddle on `engine` through its own keyed-text session, and
// collects the characters decoded from it (through `receive`); inactive, it hears nothing and
// its waits are cancelled. It judges the attempt
// as soon as as many characters as the item has tokens were sent, then, after a short pause,
// asks for the item to be played again (`replayRequested`) and unlocks once that sound has
// ended. With a goal, that many right attempts in a row end the strip with `mastered` one
// second later. Interface thread only.

#include "audio/decoder/qml/keyed_entry_listener.h"
#include "audio/facade/audio_engine.h"
#include "course/qml/sent_char_row.h"
#include "course/qml/try_result.h"
#include "timing/wait_timers.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <string>
#include <vector>

namespace ritmora::course {

class RepeatTryModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    // 0: no goal, the strip never reports mastery.
    Q_PROPERTY(int goal READ goal WRITE setGoal NOTIFY goalChanged)
    // Whether the item is sounding; given by the player that plays it.
    Q_PROPERTY(bool playing READ playing WRITE setPlaying NOTIFY playingChanged)
    Q_PROPERTY(ritmora::audio::AudioEngine* engine READ engine WRITE setEngine NOTIFY engineChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    // The pattern being keyed, from the keyed-text session.
    Q_PROPERTY(QString pending READ pending NOTIFY pendingChanged)

    // The sent characters as shown.
    Q_PROPERTY(QList<ritmora::course::SentCharRow> sent READ sentRows NOTIFY changed)
    Q_PROPERTY(bool locked READ locked NOTIFY changed)
    Q_PROPERTY(int hits READ hits NOTIFY changed)
    Q_PROPERTY(int attempts READ attempts NOTIFY changed)
    Q_PROPERTY(int streak READ streak NOTIFY changed)
    // The last attempt, until the strip opens again.
    Q_PROPERTY(ritmora::course::try_result::Value result READ result NOTIFY changed)
    Q_PROPERTY(QString resultText READ resultText NOTIFY changed)
    // "ouça…" or "repita o que ouviu" while nothing is sent or keyed, else empty.
    Q_PROPERTY(QString prompt READ prompt NOTIFY changed)
    Q_PROPERTY(QString pipsTip READ pipsTip NOTIFY goalChanged)

public:
    explicit RepeatTryModel(QObject* parent = nullptr);
    ~RepeatTryModel() override;

    // Tests run the waits by hand.
    void setTimers(timing::Timers& timers) { timers_ = &timers; }

    QString text() const { return text_; }
    void setText(const QString& text);
    int goal() const { return goal_; }
    void setGoal(int goal);
    bool playing() const { return playing_; }
    void setPlaying(bool playing);
    audio::AudioEngine* engine() const { return listener_.engine(); }
    void setEngine(audio::AudioEngine* engine);
    bool active() const { return active_; }
    void setActive(bool active);
    // Whether a keyed-text session is attached to the keyer now.
    bool listening() const { return listener_.listening(); }
    // Whether a wait (a replay, the mastery) is pending.
    bool waiting() const { return wait_ != nullptr; }
    QString pending() const { return listener_.pending(); }

    QList<SentCharRow> sentRows() const;
    QStringList sentCharacters() const;
    bool locked() const { return locked_; }
    int hits() const { return hits_; }
    int attempts() const { return attempts_; }
    int streak() const { return streak_; }
    try_result::Value result() const { return result_; }
    QString resultText() const;
    QString prompt() const;
    QString pipsTip() const;

    // One decoded entry from the paddle: a character, "*", the error sign or a word space.
    void receive(const QString& character);

signals:
    void textChanged();
    void goalChanged();
    void playingChanged();
    void pendingChanged();
    void engineChanged();
    void activeChanged();
    void changed();
    // Play the item again now; the strip watches `playing` to know when it has ended.
    void replayRequested();
    void mastered();
    // An attempt was just judged: `resultText` says how it went.
    void judged();

private:
    void judge();
    void replay();
    void reopen();

    timing::Timers* timers_ = &timing::realTimers();
    QString text_;
    std::vector<std::string> expected_;
    int goal_ = 0;
    bool playing_ = false;
    bool active_ = true;

    std::vector<std::string> sent_;
    try_result::Value result_ = try_result::None;
    bool locked_ = false;
    bool awaitingReplay_ = false;
    int hits_ = 0;
    int attempts_ = 0;
    int streak_ = 0;
    std::unique_ptr<timing::Wait> wait_;
    audio::KeyedEntryListener listener_;
};

} // namespace ritmora::course
