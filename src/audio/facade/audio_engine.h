#pragma once
// The one owner of the audio output and the render processor on the interface side. Screens
// play segment lists and listen to the keyer through it; the processor is reachable only by
// messages. Created once by the composition root.
//
// Interface thread only. Messages from the processor are drained by a 4 ms timer, and only
// while the engine has something to say: from the first message sent to the processor
// until a drain finds it idle with every message applied (that drain is the last). Then the
// timer rests, and so does the null device, until the next message. The audio thread never
// waits for this side.
//
// The sound device runs while a shown screen holds sound (`holdSound`) and for a while
// (`restAfterMs`) after the last sound with none held; then it rests, letting go of the device,
// until a screen holds sound again or something is played or keyed.

#include "audio/cw_config.h"
#include "audio/device/audio_output.h"
#include "audio/facade/sound_hold.h"
#include "audio/listening_speeds.h"
#include "audio/message_channel.h"
#include "audio/station_play.h"
#include "morse/element.h"
#include "morse/segments.h"
#include "timing/wait_timers.h"
#include "util/subscriber_list.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace ritmora::audio {

class CwProcessor;

// How a played text reaches the ear: as sent, or through the band conditions the learner
// chose for copying practice (which change nothing while they are off).
enum class PlayRoute { Clean, ThroughBand };

class AudioEngine : public QObject {
    Q_OBJECT
    // The composition root makes the one instance; screens get it as a required property.
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition root, one for the whole program")
    Q_PROPERTY(bool running READ isRunning NOTIFY runningChanged)
    // Sound is unavailable (no device opened): keying and marks still work.
    Q_PROPERTY(bool silent READ isSilent NOTIFY runningChanged)
    // Whether the tone is sounding now; the signal fires on every "tone" message.
    Q_PROPERTY(bool toneLamp READ toneLamp NOTIFY toneLampChanged)
    // Messages the processor had to drop because its queue to this side was full (a "done"
    // is never dropped).
    Q_PROPERTY(qint64 droppedMessages READ droppedMessages NOTIFY droppedMessagesChanged)
    // The sound device is resting: let go of, until a screen holds sound or something sounds.
    Q_PROPERTY(bool resting READ isResting NOTIFY restingChanged)

public:
    // Opens the output; null with `error` set when it cannot.
    using OutputFactory = std::function<std::unique_ptr<AudioOutput>(std::string& error)>;
    using Listener = util::SubscriberList<ProcessorMessage>::Listener;
    using KeyerListener = std::function<void(const KeyerEvent&)>;
    // Ends a subscription; harmless when called again or after the engine is gone.
    using Unsubscribe = util::SubscriberList<ProcessorMessage>::Unsubscribe;
    using MarkCallback = std::function<void(int index)>;
    // Called once when a play ends (ran out, replaced or stopped); the error when the
    // engine could not start.
    using Completion = std::function<void(const std::optional<std::string>& error)>;
    // Milliseconds of a monotonic clock.
    using Clock = std::function<double()>;

    AudioEngine(OutputFactory openOutput, const ListeningSpeeds& speeds, QObject* parent = nullptr);
    ~AudioEngine() override;

    // Makes sure the output and the processor exist and run. Opens the output once; a
    // failure to open is remembered for the rest of the run. Resumes a suspended output. A
    // sound device that opens but will not start, or that stopped and will not start again,
    // gives way to the silent null device (see deviceFailed).
    Q_INVOKABLE bool start();
    const std::optional<std::string>& startError() const { return startError_; }

    void post(const EngineMessage& message);
    void dispatch(const ProcessorMessage& message);
    Unsubscribe subscribe(Listener listener);
    Unsubscribe onKeyer(KeyerListener listener);

    void configure(const CwConfig& config);
    // What played text goes through from now on, and the second station's segments (none
    // when empty). The list handed over before is freed once the processor gives it back.
    void setBandConditions(const BandConditions& conditions,
                           std::vector<morse::Segment> interference);
    void paddle(morse::Element element, bool down);
    Q_INVOKABLE void resetKeyer();
    // Returns the play's id.
    int play(std::vector<morse::Segment> segments, MarkCallback onMark, Completion done,
             PlayRoute route = PlayRoute::Clean);
    // Plays the stations at once, each from its start offset, through the band conditions
    // (whichever are on; each station fades on its own). Only the first `maxStations` sound.
    // Like any play it replaces the one running and `stop` ends it; `done` is called once,
    // when the last station has finished. Returns the play's id.
    int playStations(std::vector<StationPlay> stations, Completion done);
    // Ends whatever play is running, whichever screen started it.
    Q_INVOKABLE void stop();

    // While the returned hold lives, the output runs (started now, before the caller's screen
    // can key). Opens the output on first use, as `start` does.
    SoundHold holdSound();
    int soundHolds() const { return holds_; }
    // How long the device runs on after the last sound once no screen holds sound (30 s), on
    // `timers` (the real ones by default). Set it before the first hold.
    void setRest(timing::Timers& timers, int restAfterMs);
    bool isResting() const { return output_ && output_->isAtRest(); }

    // Plays text at the learner's listening speeds, or at `wpm` for both character speed
    // and spacing.
    int playText(std::string_view text, MarkCallback onMark, std::optional<double> wpm,
                 Completion done, PlayRoute route = PlayRoute::Clean);

    // The clock that sample stamps are mapped onto (by default the interface's clock,
    // `interfaceMilliseconds`). Set it before the engine starts.
    void setClock(Clock clock) { clock_ = std::move(clock); }
    // When the processor renders `sample` (a message's stamp), in milliseconds of the clock:
    // the sample position over the sample rate, from the moment the output started (or
    // resumed). Unlike the time a message is drained, this carries no timer jitter.
    double timeOfSample(std::uint64_t sample) const;

    bool isRunning() const { return processor_ != nullptr; }
    bool isSilent() const { return output_ && output_->isSilent(); }
    bool toneLamp() const { return toneLamp_; }
    const std::vector<EngineMessage>& backlog() const { return backlog_; }
    AudioOutput* output() const { return output_.get(); }
    // Whether the drain timer runs: the processor may still have something to say.
    bool isDraining() const { return drainTimer_.isActive(); }
    // Plays whose segment lists are still held for the processor (not yet done).
    std::size_t playsInFlight() const { return lists_.size(); }
    qint64 droppedMessages() const { return qint64(dropped_); }
    // Delivers every message the processor has sent so far (the timer does this too).
    void drain();

signals:
    void runningChanged();
    void toneLampChanged();
    // The sound device would not start, or stopped for good: the engine goes on with the
    // silent null device, so keying, decoding and marks still work. Once per run at most,
    // with the device's reason.
    void deviceFailed(const QString& reason);
    void droppedMessagesChanged();
    void restingChanged();

private:
    friend class SoundHold;
    void releaseHold();
    // Starts the rest wait when nothing holds the device and the processor is quiet.
    void restWhenQuiet();
    void rest();
    void endRest();

    void send(const EngineMessage& message);
    // Hands the list to the processor; `done` is called when it gives it back.
    void startPlay(std::unique_ptr<PlayList> list, Completion done);
    void wakeProcessor();
    void anchorClock(std::uint64_t sample);
    // Completes the plays, older than `belowId`, whose "done" the processor left in their
    // list because the queue was full.
    void completeLeftPlays(int belowId);
    // Replaces the output by the null device at the same rate, driving the same processor.
    // The processor must exist.
    void continueSilently(std::unique_ptr<AudioOutput> failed);

    OutputFactory openOutput_;
    const ListeningSpeeds& speeds_;
    bool startAttempted_ = false;
    std::optional<std::string> startError_;
    MessageChannel channel_;
    std::unique_ptr<CwProcessor> processor_;
    std::unique_ptr<AudioOutput> output_;
    std::optional<CwConfig> config_;
    int interferenceId_ = 0; // the second station's list held for the processor, 0 = none
    util::SubscriberList<ProcessorMessage> listeners_;
    int nextId_ = 1;
    std::unordered_map<int, Completion> waiters_;
    // Segment lists the processor may be reading, by id (the order they play in); freed on
    // their "done".
    std::map<int, std::unique_ptr<PlayList>> lists_;
    std::vector<EngineMessage> backlog_; // before the processor exists
    std::deque<EngineMessage> overflow_; // the queue to the processor was full
    std::uint64_t sent_ = 0;             // messages queued for the processor so far
    std::uint64_t dropped_ = 0;
    bool toneLamp_ = false;
    bool draining_ = false;
    QTimer drainTimer_;
    Clock clock_;
    timing::Timers* restTimers_;
    int restAfterMs_ = 30000;
    int holds_ = 0;
    std::unique_ptr<timing::Wait> restWait_;
    double anchorMs_ = 0; // the clock when the processor was at `anchorSample_`
    std::uint64_t anchorSample_ = 0;
};

} // namespace ritmora::audio
