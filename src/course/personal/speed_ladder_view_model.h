#pragma once
// The speed ladder of a personal stage: the call played again and again at rising speeds,
// each speed a few times, with real spacing at every step (no Farnsworth). The settings of
// the ladder live only as long as the phase. Stopping, or the phase going away, cuts the
// sound at once and starts nothing further; so does hiding its screen (`active` false), and
// while hidden the ladder does not start. Interface thread only.

#include "audio/facade/audio_engine.h"
#include "morse/segments.h"
#include "timing/wait_timers.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <vector>

namespace ritmora::personal {

class SpeedLadderViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ritmora::audio::AudioEngine* audio READ audio WRITE setAudio NOTIFY audioChanged)
    Q_PROPERTY(QString call READ call WRITE setCall NOTIFY callChanged)
    Q_PROPERTY(double toneHz READ toneHz WRITE setToneHz NOTIFY toneHzChanged)
    // Whether the ladder's screen is on view.
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)

    // Start 5 to 30 and never above the end; end 5 to 40 and never below the start: moving
    // one past the other takes the other along.
    Q_PROPERTY(int startWpm READ startWpm WRITE setStartWpm NOTIFY rangeChanged)
    Q_PROPERTY(int endWpm READ endWpm WRITE setEndWpm NOTIFY rangeChanged)
    Q_PROPERTY(int repetitions READ repetitions WRITE setRepetitions NOTIFY rangeChanged)
    Q_PROPERTY(QString hint READ hint NOTIFY rangeChanged)

    Q_PROPERTY(bool running READ running NOTIFY runChanged)
    // The speed the gauge shows (the current step while running, else the start) and its
    // share of the arc, 5 to 40 PPM.
    Q_PROPERTY(int gaugeWpm READ gaugeWpm NOTIFY runChanged)
    Q_PROPERTY(double gaugeFill READ gaugeFill NOTIFY runChanged)
    // The repetition of the current speed, from 1; 0 at rest.
    Q_PROPERTY(int repetition READ repetition NOTIFY runChanged)

public:
    static constexpr int minStart = 5, maxStart = 30, minEnd = 5, maxEnd = 40;
    static constexpr int pauseMs = 1500;     // after a repetition
    static constexpr int lastPauseMs = 2500; // after the last repetition of a speed

    // Plays segments and calls `done` once when they end (ran out, replaced or stopped).
    using PlaySegments =
        std::function<void(std::vector<morse::Segment> segments, std::function<void()> done)>;

    explicit SpeedLadderViewModel(QObject* parent = nullptr);
    ~SpeedLadderViewModel() override;

    audio::AudioEngine* audio() const { return audio_; }
    void setAudio(audio::AudioEngine* audio);
    QString call() const { return call_; }
    void setCall(const QString& call);
    double toneHz() const { return toneHz_; }
    void setToneHz(double hz);
    bool active() const { return active_; }
    void setActive(bool active);
    void setTimers(timing::Timers& timers) { timers_ = &timers; }
    // Where the segments go; through the engine unless a test sets another. `stop` ends the
    // sound that is playing.
    void setPlayer(PlaySegments play, std::function<void()> stop);

    int startWpm() const { return start_; }
    void setStartWpm(int wpm);
    int endWpm() const { return end_; }
    void setEndWpm(int wpm);
    int repetitions() const { return repetitions_; }
    void setRepetitions(int count);
    QString hint() const;

    bool running() const { return running_; }
    int gaugeWpm() const { return running_ ? speed_ : start_; }
    double gaugeFill() const { return (gaugeWpm() - 5) / 35.0; }
    int repetition() const { return running_ ? repetition_ : 0; }

    Q_INVOKABLE void start();
    Q_INVOKABLE void stop();

signals:
    void audioChanged();
    void callChanged();
    void toneHzChanged();
    void activeChanged();
    void rangeChanged();
    void runChanged();

private:
    void playStep();
    void stepPlayed(int run);
    void finish();

    QPointer<audio::AudioEngine> audio_;
    audio::SoundHold soundHold_; // while shown: it plays
    QString call_;
    double toneHz_ = 600;
    bool active_ = true;
    timing::Timers* timers_ = &timing::realTimers();
    PlaySegments play_;
    std::function<void()> stopSound_;

    int start_ = 5;
    int end_ = 20;
    int repetitions_ = 5;

    bool running_ = false;
    bool sounding_ = false;
    int speed_ = 0;
    int repetition_ = 0;
    // Each run has its number: a play that ends after its run was stopped starts nothing.
    int run_ = 0;
    std::unique_ptr<timing::Wait> pause_;
};

} // namespace ritmora::personal
