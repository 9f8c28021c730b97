#pragma once
// Getting to know the call: one tile per character (its pattern and its spelling word), the
// whole call played, or each character alone with a pause after it, and the tile that sounds
// lit. Nothing here is recorded. While its screen is hidden (`active` false) it is silent:
// what played is stopped and nothing starts. Interface thread only.

#include "audio/facade/text_player.h"
#include "course/personal/personal_rows.h"
#include "timing/wait_timers.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>

namespace ritmora::personal {

class CallIntroViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The screen's player: what the intro plays goes through it, so that the repeat strip
    // beside it knows the item is sounding.
    Q_PROPERTY(ritmora::audio::TextPlayer* player READ player WRITE setPlayer NOTIFY playerChanged)
    Q_PROPERTY(QString call READ call WRITE setCall NOTIFY callChanged)
    // Whether the intro's screen is on view.
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    // One {text, pattern, display, name} per character of the call.
    Q_PROPERTY(QList<ritmora::personal::CallTileRow> tiles READ tiles NOTIFY callChanged)
    Q_PROPERTY(QString listenLabel READ listenLabel NOTIFY callChanged)
    // Something of the intro is playing: the play buttons wait.
    Q_PROPERTY(bool busy READ busy NOTIFY playChanged)
    // The tile sounding now, -1 when none.
    Q_PROPERTY(int highlight READ highlight NOTIFY playChanged)

public:
    static constexpr int letterPauseMs = 450;

    // Plays `text` at the listening speeds, reports each character's index as it begins, and
    // calls `done` once when it ends.
    using PlayText = std::function<void(const QString& text, std::function<void(int)> onMark,
                                        std::function<void()> done)>;

    explicit CallIntroViewModel(QObject* parent = nullptr);
    ~CallIntroViewModel() override;

    audio::TextPlayer* player() const { return player_; }
    void setPlayer(audio::TextPlayer* player);
    QString call() const { return call_; }
    void setCall(const QString& call);
    bool active() const { return active_; }
    void setActive(bool active);
    void setTimers(timing::Timers& timers) { timers_ = &timers; }
    // Where the sound goes; through `player` unless a test sets another.
    void setPlayText(PlayText play, std::function<void()> stop);

    QList<CallTileRow> tiles() const { return tiles_; }
    QString listenLabel() const { return QStringLiteral("Ouvir %1").arg(call_); }
    bool busy() const { return busy_; }
    int highlight() const { return highlight_; }

    Q_INVOKABLE void playWhole();
    Q_INVOKABLE void playLetters();
    Q_INVOKABLE void playTile(int index);
    Q_INVOKABLE void stop();

signals:
    void playerChanged();
    void callChanged();
    void activeChanged();
    void playChanged();

private:
    void playLetter(int index, int run);
    void setState(bool busy, int highlight);
    void finish(int run);

    QPointer<audio::TextPlayer> player_;
    QString call_;
    bool active_ = true;
    QList<CallTileRow> tiles_;
    QStringList tokens_;
    timing::Timers* timers_ = &timing::realTimers();
    PlayText play_;
    std::function<void()> stop_;
    bool busy_ = false;
    int highlight_ = -1;
    int run_ = 0;
    std::unique_ptr<timing::Wait> pause_;
};

} // namespace ritmora::personal
