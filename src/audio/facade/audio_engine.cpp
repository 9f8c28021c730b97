#include "audio/facade/audio_engine.h"

#include "audio/cw_processor.h"
#include "audio/device/null_output.h"
#include "audio/facade/interface_clock.h"

#include <QPointer>
#include <algorithm>
#include <limits>

namespace ritmora::audio {

AudioEngine::AudioEngine(OutputFactory openOutput, const ListeningSpeeds& speeds, QObject* parent)
    : QObject(parent)
    , openOutput_(std::move(openOutput))
    , speeds_(speeds)
    , clock_(&interfaceMilliseconds)
    , restTimers_(&timing::realTimers()) {
    // Well under the 5 ms by which the interface must have drained the processor's messages.
    drainTimer_.setInterval(4);
    drainTimer_.setTimerType(Qt::PreciseTimer);
    connect(&drainTimer_, &QTimer::timeout, this, &AudioEngine::drain);
}

AudioEngine::~AudioEngine() {
    restWait_.reset();
    // The audio thread must stop before the processor and the segment lists go.
    if (output_)
        output_->stop();
    output_.reset();
}

bool AudioEngine::start() {
    if (output_ && output_->isSuspended()) {
        // The device's clock stood still meanwhile: its samples start again from now.
        anchorClock(channel_.position.load(std::memory_order_relaxed));
        output_->resume();
        if (output_->isSuspended()) {
            continueSilently(std::move(output_));
            emit runningChanged(); // now silent
            emit deviceFailed(QStringLiteral("the sound device stopped and did not start again"));
        }
    }
    if (startAttempted_)
        return isRunning();
    startAttempted_ = true;

    std::string error;
    std::unique_ptr<AudioOutput> output = openOutput_ ? openOutput_(error) : nullptr;
    if (!output) {
        startError_ = error.empty() ? "no audio output" : error;
        return false;
    }
    auto processor = std::make_unique<CwProcessor>(output->sampleRate(), channel_);
    std::optional<std::string> deviceFailure;
    anchorClock(0);
    if (!output->start(*processor, error)) {
        if (output->isSilent()) {
            startError_ = error;
            return false;
        }
        deviceFailure = error.empty() ? "the sound device did not start" : error;
        processor_ = std::move(processor);
        continueSilently(std::move(output));
    } else {
        output_ = std::move(output);
        processor_ = std::move(processor);
    }
    if (config_)
        send(EngineMessage::configure(*config_));
    const std::vector<EngineMessage> pending = std::move(backlog_);
    backlog_.clear();
    for (const EngineMessage& m : pending)
        send(m);
    emit runningChanged();
    if (deviceFailure)
        emit deviceFailed(QString::fromStdString(*deviceFailure));
    return true;
}

SoundHold AudioEngine::holdSound() {
    ++holds_;
    restWait_.reset();
    if (!start())
        return SoundHold(*this); // no device to hold; the count still says who wants one
    endRest();
    return SoundHold(*this);
}

void AudioEngine::releaseHold() {
    if (holds_ > 0 && --holds_ == 0)
        restWhenQuiet();
}

void AudioEngine::setRest(timing::Timers& timers, int restAfterMs) {
    restWait_.reset();
    restTimers_ = &timers;
    restAfterMs_ = restAfterMs;
    restWhenQuiet();
}

void AudioEngine::restWhenQuiet() {
    // A wait already running counts from the last sound: every message since would have
    // dropped it.
    if (restWait_ || holds_ > 0 || !output_ || output_->isAtRest() || drainTimer_.isActive())
        return;
    restWait_ = restTimers_->after(restAfterMs_, [this] { rest(); });
}

void AudioEngine::rest() {
    restWait_.reset();
    // A message sent since the wait began would have dropped it; check anyway.
    if (holds_ > 0 || !output_ || drainTimer_.isActive())
        return;
    output_->rest();
    if (output_->isAtRest())
        emit restingChanged();
}

void AudioEngine::endRest() {
    if (!output_ || !output_->isAtRest())
        return;
    // The device's clock stood still meanwhile: its samples start again from now.
    anchorClock(channel_.position.load(std::memory_order_relaxed));
    std::string error;
    if (!output_->endRest(error)) {
        continueSilently(std::move(output_));
        emit runningChanged(); // now silent
        emit deviceFailed(
            QString::fromStdString(error.empty() ? "the sound device did not start again" : error));
    }
    emit restingChanged();
}

void AudioEngine::continueSilently(std::unique_ptr<AudioOutput> failed) {
    // The failed stream lets go of the processor before the null device's thread takes it.
    failed->stop();
    output_ = std::make_unique<NullOutput>(
        failed->sampleRate(), failed->framesPerBlock() > 0 ? failed->framesPerBlock() : 128,
        failed->channelCount());
    failed.reset();
    // The null device counts its samples from now on.
    anchorClock(channel_.position.load(std::memory_order_relaxed));
    std::string unused;
    output_->start(*processor_, unused); // the null device always starts
}

void AudioEngine::post(const EngineMessage& message) {
    if (!processor_) {
        backlog_.push_back(message);
        return;
    }
    send(message);
}

void AudioEngine::anchorClock(std::uint64_t sample) {
    anchorSample_ = sample;
    anchorMs_ = clock_();
}

double AudioEngine::timeOfSample(std::uint64_t sample) const {
    if (!processor_)
        return anchorMs_;
    return anchorMs_ + (double(sample) - double(anchorSample_)) * 1000 / processor_->sampleRate();
}

void AudioEngine::send(const EngineMessage& message) {
    // Order is kept: once anything waits in the overflow, later messages queue behind it.
    if (!overflow_.empty() || !channel_.toProcessor.try_enqueue(message))
        overflow_.push_back(message);
    else
        ++sent_;
    wakeProcessor();
}

void AudioEngine::wakeProcessor() {
    restWait_.reset();
    endRest();
    output_->wake();
    if (!drainTimer_.isActive())
        drainTimer_.start();
}

void AudioEngine::drain() {
    if (draining_ || !processor_)
        return;
    draining_ = true;
    bool moved = false;
    while (!overflow_.empty() && channel_.toProcessor.try_enqueue(overflow_.front())) {
        overflow_.pop_front();
        ++sent_;
        moved = true;
    }
    if (moved)
        output_->wake();
    // Read before the queue is emptied: if the processor was idle with every message sent so
    // far applied, all it said before going idle is in the queue now, and it says nothing
    // more until the next message.
    const std::uint64_t quietAfter = channel_.quietAfter.load(std::memory_order_acquire);
    ProcessorMessage m;
    while (channel_.fromProcessor.try_dequeue(m)) {
        // A mark or "done" of a play means that every older play has ended.
        if (m.type == ProcessorMessageType::Mark || m.type == ProcessorMessageType::Done)
            completeLeftPlays(m.id);
        dispatch(m);
    }
    completeLeftPlays(std::numeric_limits<int>::max());
    if (const std::uint64_t dropped = channel_.dropped.load(std::memory_order_relaxed);
        dropped != dropped_) {
        dropped_ = dropped;
        emit droppedMessagesChanged();
    }
    // Listeners may have sent messages meanwhile; `sent_` counts them.
    if (quietAfter == sent_ && overflow_.empty()) {
        drainTimer_.stop();
        restWhenQuiet();
    }
    draining_ = false;
}

void AudioEngine::completeLeftPlays(int belowId) {
    for (;;) {
        const auto left = std::find_if(lists_.begin(), lists_.end(), [belowId](const auto& entry) {
            return entry.first < belowId && entry.second->doneLeft.load(std::memory_order_acquire);
        });
        if (left == lists_.end())
            return;
        ProcessorMessage done;
        done.type = ProcessorMessageType::Done;
        done.id = left->first;
        done.sample = left->second->doneSample;
        dispatch(done); // frees the list
    }
}

void AudioEngine::dispatch(const ProcessorMessage& message) {
    if (message.type == ProcessorMessageType::Done) {
        // The processor has let go of the list: it is ours to free.
        lists_.erase(message.id);
        if (auto waiter = waiters_.find(message.id); waiter != waiters_.end()) {
            Completion done = std::move(waiter->second);
            waiters_.erase(waiter);
            if (done)
                done(std::nullopt);
        }
    }
    if (message.type == ProcessorMessageType::Tone) {
        toneLamp_ = message.on;
        emit toneLampChanged();
    }
    listeners_.notify(message);
}

AudioEngine::Unsubscribe AudioEngine::subscribe(Listener listener) {
    return listeners_.subscribe(std::move(listener));
}

AudioEngine::Unsubscribe AudioEngine::onKeyer(KeyerListener listener) {
    return subscribe([listener = std::move(listener)](const ProcessorMessage& m) {
        if (m.type == ProcessorMessageType::Keyer)
            listener(m.event);
    });
}

void AudioEngine::configure(const CwConfig& config) {
    config_ = config;
    post(EngineMessage::configure(config));
}

void AudioEngine::setBandConditions(const BandConditions& conditions,
                                    std::vector<morse::Segment> interference) {
    post(EngineMessage::conditionsOf(conditions));
    if (interference.empty()) {
        if (interferenceId_ != 0)
            post(EngineMessage::interference(nullptr));
        interferenceId_ = 0;
        return;
    }
    auto list = std::make_unique<PlayList>();
    list->id = nextId_++;
    list->segments = std::move(interference);
    const PlayList* raw = list.get();
    interferenceId_ = list->id;
    lists_.emplace(list->id, std::move(list));
    post(EngineMessage::interference(raw));
}

void AudioEngine::paddle(morse::Element element, bool down) {
    start();
    post(EngineMessage::paddle(element, down));
}

void AudioEngine::resetKeyer() {
    post(EngineMessage::reset());
}

void AudioEngine::stop() {
    post(EngineMessage::stop());
}

int AudioEngine::play(std::vector<morse::Segment> segments, MarkCallback onMark, Completion done,
                      PlayRoute route) {
    const int id = nextId_++;
    if (!start()) {
        // Asynchronous like every other completion, so callers see one behaviour.
        QMetaObject::invokeMethod(
            this, [done = std::move(done), error = *startError_] { done(error); },
            Qt::QueuedConnection);
        return id;
    }
    Unsubscribe unsubscribeMarks;
    if (onMark) {
        unsubscribeMarks = subscribe([id, onMark = std::move(onMark)](const ProcessorMessage& m) {
            if (m.type == ProcessorMessageType::Mark && m.id == id)
                onMark(m.index);
        });
    }
    auto list = std::make_unique<PlayList>();
    list->id = id;
    list->segments = std::move(segments);
    list->throughBand = route == PlayRoute::ThroughBand;
    startPlay(std::move(list),
              [done = std::move(done), unsubscribeMarks](const std::optional<std::string>& error) {
                  if (unsubscribeMarks)
                      unsubscribeMarks();
                  if (done)
                      done(error);
              });
    return id;
}

int AudioEngine::playStations(std::vector<StationPlay> stations, Completion done) {
    const int id = nextId_++;
    if (!start()) {
        QMetaObject::invokeMethod(
            this, [done = std::move(done), error = *startError_] { done(error); },
            Qt::QueuedConnection);
        return id;
    }
    if (stations.size() > maxStations)
        stations.resize(maxStations);
    auto list = std::make_unique<PlayList>();
    list->id = id;
    list->throughBand = true;
    list->stations = std::move(stations);
    // No station at all is an empty play: done at once, as an empty text is.
    startPlay(std::move(list), std::move(done));
    return id;
}

void AudioEngine::startPlay(std::unique_ptr<PlayList> list, Completion done) {
    waiters_[list->id] = std::move(done);
    const PlayList* raw = list.get();
    lists_.emplace(list->id, std::move(list));
    post(EngineMessage::start(raw));
}

int AudioEngine::playText(std::string_view text, MarkCallback onMark, std::optional<double> wpm,
                          Completion done, PlayRoute route) {
    std::vector<morse::Segment> segments =
        wpm ? morse::buildSegments(text, *wpm, *wpm)
            : morse::buildSegments(text, speeds_.listenWpm(), speeds_.effectiveWpm());
    return play(std::move(segments), std::move(onMark), std::move(done), route);
}

} // namespace ritmora::audio
