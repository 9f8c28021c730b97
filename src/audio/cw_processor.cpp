#include "audio/cw_processor.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ritmora::audio {

namespace {
constexpr double twoPi = 2 * std::numbers::pi;

// How fast a chirp settles: its glide falls by e every this many seconds.
constexpr double chirpSettleSeconds = 0.008;
// The stations' fading starts spread over its cycle: each the golden ratio of a turn on from
// the one before, so that no two dip together.
constexpr double fadeSpread = 0.6180339887498949;
} // namespace

CwProcessor::CwProcessor(double sampleRate, MessageChannel& channel)
    : sampleRate_(sampleRate)
    , channel_(channel)
    , keyer_(sampleRate, config_)
    , rampStep_(1 / (0.005 * sampleRate)) {
    prepareConditions();
}

void CwProcessor::send(const ProcessorMessage& m) {
    if (!channel_.fromProcessor.try_enqueue(m))
        channel_.dropped.fetch_add(1, std::memory_order_relaxed);
}

void CwProcessor::sendTone(bool on, bool keyed, std::uint64_t sample) {
    toneOn_ = on;
    ProcessorMessage tone;
    tone.type = ProcessorMessageType::Tone;
    tone.on = on;
    tone.keyed = keyed;
    tone.sample = sample;
    send(tone);
}

void CwProcessor::handle(const EngineMessage& m) {
    switch (m.type) {
    case EngineMessageType::Paddle:
        keyer_.setPaddle(m.element, m.down);
        break;
    case EngineMessageType::Config:
        config_ = m.config;
        keyer_.configure(patchOf(m.config));
        prepareConditions();
        break;
    case EngineMessageType::Conditions:
        conditions_ = m.conditions;
        noise_.seed(m.conditions.seed);
        fadeSamples_ = 0;
        played_.restartFade();
        for (Station& s : stations_)
            s.voice.restartFade();
        prepareConditions();
        break;
    case EngineMessageType::Interference: {
        if (interference_.list)
            release(interference_.list);
        interference_ = {m.play, -1, 0};
        // A list with no sample to play would make its endless loop spin.
        std::uint64_t samples = 0;
        if (m.play)
            for (const auto& segment : m.play->segments)
                samples +=
                    std::uint64_t(std::max(0LL, std::llround(segment.seconds * sampleRate_)));
        if (m.play && samples == 0) {
            release(m.play);
            interference_ = {};
        }
        break;
    }
    case EngineMessageType::Play: {
        if (play_.list)
            finishPlay();
        play_ = {m.play, -1, 0};
        stationsPlay_ = m.play && !m.play->stations.empty();
        throughBand_ = m.play && (m.play->throughBand || stationsPlay_);
        if (stationsPlay_)
            startStations(*m.play);
        break;
    }
    case EngineMessageType::Stop:
        if (play_.list)
            finishPlay();
        break;
    case EngineMessageType::Reset:
        keyer_.reset();
        break;
    }
}

void CwProcessor::startStations(const PlayList& list) {
    const std::size_t count = std::min(list.stations.size(), maxStations);
    for (std::size_t i = 0; i < count; ++i) {
        const StationPlay& play = list.stations[i];
        Station& s = stations_[i];
        // Its tone goes on from where it is: a station replaced mid-mark makes no click.
        s.play = &play;
        s.index = -1;
        s.remaining = 0;
        s.delay = play.startOffsetSamples;
        s.keyed = false;
        s.amplitude = std::clamp(play.amplitude, 0.0, 1.0);
        const double w = twoPi * play.pitchHz / sampleRate_;
        s.turnCos = std::cos(w);
        s.turnSin = std::sin(w);
        const double spread = double(i) * fadeSpread;
        s.fadeOffset = twoPi * (spread - std::floor(spread));
    }
}

void CwProcessor::finishPlay() {
    const PlayList* list = play_.list;
    play_ = {};
    // The stations' lists go with it; their tones fade out.
    for (Station& s : stations_)
        s.play = nullptr;
    release(list);
}

void CwProcessor::release(const PlayList* list) {
    ProcessorMessage done;
    done.type = ProcessorMessageType::Done;
    done.id = list->id;
    done.sample = sample_;
    // Once "done" is on its way (in the queue or left in the list), the list belongs to the
    // interface side again, which may free it.
    if (!channel_.fromProcessor.try_enqueue(done)) {
        list->doneSample = sample_;
        list->doneLeft.store(true, std::memory_order_release);
    }
}

bool CwProcessor::bandSilent() const {
    if (!played_.silent() || bedGain_ != 0 || !interferenceVoice_.silent())
        return false;
    return std::all_of(stations_.begin(), stations_.end(),
                       [](const Station& s) { return s.voice.silent(); });
}

bool CwProcessor::banded() const {
    return (stationsPlay_ && play_.list) || (conditions_.on && throughBand_);
}

bool CwProcessor::bandActive() const {
    return (play_.list && banded()) || !bandSilent();
}

bool CwProcessor::quiet() const {
    return !play_.list && !toneOn_ && gain_ == 0 && bandSilent() && keyer_.resting();
}

bool CwProcessor::idle() const {
    return quiet() && channel_.toProcessor.peek() == nullptr;
}

void CwProcessor::skipSilence(std::uint64_t frames) {
    sample_ += frames;
    publish();
}

void CwProcessor::publish() {
    channel_.position.store(sample_, std::memory_order_relaxed);
    channel_.quietAfter.store(quiet() ? handled_ : MessageChannel::busy, std::memory_order_release);
}

bool CwProcessor::settlePlay() {
    const auto& segments = play_.list->segments;
    while (play_.remaining <= 0) {
        ++play_.index;
        if (play_.index >= long(segments.size())) {
            finishPlay();
            return false;
        }
        const auto& segment = segments[std::size_t(play_.index)];
        // Each segment is rounded on its own: the differences add up over a text.
        play_.remaining = std::llround(segment.seconds * sampleRate_);
        if (segment.mark) {
            ProcessorMessage mark;
            mark.type = ProcessorMessageType::Mark;
            mark.id = play_.list->id;
            mark.index = *segment.mark;
            mark.sample = sample_;
            send(mark);
        }
    }
    return true;
}

bool CwProcessor::playerStep() {
    if (!play_.list || !settlePlay())
        return false;
    --play_.remaining;
    return play_.list->segments[std::size_t(play_.index)].on;
}

long CwProcessor::playerRun(long most, bool& on) {
    on = false;
    if (!play_.list)
        return most;
    if (stationsPlay_)
        return stationsRun(most, on);
    if (!settlePlay())
        return most;
    const long run = long(std::min<long long>(play_.remaining, most));
    play_.remaining -= run;
    on = play_.list->segments[std::size_t(play_.index)].on;
    return run;
}

long CwProcessor::stationsRun(long most, bool& on) {
    long run = most;
    bool any = false;
    for (Station& s : stations_) {
        if (!s.play)
            continue;
        s.keyed = false;
        if (s.delay > 0) {
            any = true;
            run = long(std::min<std::uint64_t>(std::uint64_t(run), s.delay));
            continue;
        }
        const auto& segments = s.play->segments;
        while (s.remaining <= 0 && s.play) {
            if (++s.index >= long(segments.size()))
                s.play = nullptr; // this one is done
            else
                s.remaining = std::llround(segments[std::size_t(s.index)].seconds * sampleRate_);
        }
        if (!s.play)
            continue;
        any = true;
        run = long(std::min<long long>(run, s.remaining));
        s.keyed = segments[std::size_t(s.index)].on;
        on = on || s.keyed;
    }
    if (!any) {
        finishPlay();
        on = false;
        return most;
    }
    for (Station& s : stations_) {
        if (!s.play)
            continue;
        if (s.delay > 0)
            s.delay -= std::uint64_t(run);
        else
            s.remaining -= run;
    }
    return run;
}

void CwProcessor::prepareConditions() {
    const double toneAmplitude = config_.volume * 0.6;
    chirpDecay_ = std::exp(-1 / (chirpSettleSeconds * sampleRate_));
    chirpTurn_ = twoPi * conditions_.chirpHz / sampleRate_;
    fadeStep_ =
        conditions_.qsbPeriodSeconds > 0 ? twoPi / (conditions_.qsbPeriodSeconds * sampleRate_) : 0;
    fadeTurnCos_ = std::cos(fadeStep_);
    fadeTurnSin_ = std::sin(fadeStep_);
    interferenceAmplitude_ = toneAmplitude * std::pow(10, conditions_.qrmLevelDb / 20);
    const double w = twoPi * config_.toneHz / sampleRate_;
    playedTurnCos_ = std::cos(w);
    playedTurnSin_ = std::sin(w);
    const double other = twoPi * (config_.toneHz + conditions_.qrmOffsetHz) / sampleRate_;
    interferenceTurnCos_ = std::cos(other);
    interferenceTurnSin_ = std::sin(other);
    noise_.prepare(conditions_, config_.toneHz, toneAmplitude, sampleRate_);
}

// The fading over a run: where its cycle is at the run's first sample, and whether it moves
// on over the run (while a text plays). The phase comes from the count of samples played, so
// that it never depends on how the samples were cut into runs.
void CwProcessor::fadeOver(double offset, bool moving, VoiceSound& sound) const {
    sound.fadeDepth = conditions_.qsbDepth;
    sound.fadePhase = std::fmod(offset + fadeStep_ * double(fadeSamples_), twoPi);
    if (moving) {
        sound.fadeStep = fadeStep_;
        sound.fadeTurnCos = fadeTurnCos_;
        sound.fadeTurnSin = fadeTurnSin_;
    }
}

void CwProcessor::renderBandRun(float* band, float* bed, int frames, bool played) {
    const bool playing = conditions_.on && banded() && play_.list != nullptr;
    // The band around the text: only while one plays, faded in and out like a tone.
    if (bedGain_ == (playing ? 1 : 0)) {
        std::fill(bed, bed + frames, float(bedGain_));
    } else {
        for (int i = 0; i < frames; ++i) {
            bedGain_ = edgeRamp(bedGain_, playing, rampStep_);
            bed[i] = float(edgeShape(bedGain_));
        }
    }
    const double a = config_.volume * 0.6;
    VoiceSound sound;
    sound.sample = sample_;
    sound.amplitude = a;
    sound.chirpTurn = conditions_.on ? chirpTurn_ : 0;
    sound.chirpDecay = chirpDecay_;
    sound.rampStep = rampStep_;

    // The text's own tone, with its chirp and fading.
    if (played || !played_.silent()) {
        VoiceSound text = sound;
        text.turnCos = playedTurnCos_;
        text.turnSin = playedTurnSin_;
        if (conditions_.qsbDepth > 0)
            fadeOver(0, playing, text);
        played_.render(band, frames, played, text);
    }

    // The stations, each on its own pitch, strength and fading.
    const bool stationsFade = conditions_.on && conditions_.qsbDepth > 0;
    for (Station& s : stations_) {
        const bool keyed = s.play && s.keyed;
        if (!keyed && s.voice.silent())
            continue;
        VoiceSound station = sound;
        station.turnCos = s.turnCos;
        station.turnSin = s.turnSin;
        station.amplitude = a * s.amplitude;
        if (stationsFade)
            fadeOver(s.fadeOffset, playing, station);
        s.voice.render(band, frames, keyed, station);
    }

    // The second station, on its own clock, heard only while a text plays.
    if (interference_.list || !interferenceVoice_.silent()) {
        VoiceSound other = sound;
        other.turnCos = interferenceTurnCos_;
        other.turnSin = interferenceTurnSin_;
        other.amplitude = interferenceAmplitude_;
        other.chirpTurn = 0;
        if (!playing || !interference_.list) {
            other.bed = bed;
            interferenceVoice_.render(band, frames, false, other);
        } else {
            renderInterference(band, bed, frames, other);
        }
    }
    if (playing)
        fadeSamples_ += std::uint64_t(frames);
}

// The second station's segments over a run, a piece of constant keying at a time.
void CwProcessor::renderInterference(float* band, const float* bed, int frames, VoiceSound& other) {
    const auto& segments = interference_.list->segments;
    for (int i = 0; i < frames;) {
        while (interference_.remaining <= 0) {
            if (++interference_.index >= long(segments.size()))
                interference_.index = 0; // it sends its text over and over
            interference_.remaining =
                std::llround(segments[std::size_t(interference_.index)].seconds * sampleRate_);
        }
        const int run = int(std::min<long long>(interference_.remaining, frames - i));
        interference_.remaining -= run;
        other.bed = bed + i;
        other.sample = sample_ + std::uint64_t(i);
        interferenceVoice_.render(band + i, run, segments[std::size_t(interference_.index)].on,
                                  other);
        i += run;
    }
}

template <bool rests>
float CwProcessor::sharedSample(bool keyed, std::uint64_t sample, double turnCos, double turnSin) {
    if constexpr (rests) {
        if (!keyed && gain_ == 0)
            return 0;
    }
    gain_ = edgeRamp(gain_, keyed, rampStep_);
    // Off the ramp the envelope is exactly 0 or 1: no cosine.
    const double s = gain_ == 0   ? 0
                     : gain_ == 1 ? 1
                                  : 0.5 - 0.5 * std::cos(std::numbers::pi * gain_);
    // Every 1024 samples of the processor's clock, not of the block, so that any block
    // size renders the same samples. One Newton step towards length 1: what is left of
    // the error is the square of the drift.
    if ((sample & 1023) == 0) {
        const double norm = 1.5 - 0.5 * (phaseCos_ * phaseCos_ + phaseSin_ * phaseSin_);
        phaseCos_ *= norm;
        phaseSin_ *= norm;
    }
    const double c = phaseCos_ * turnCos - phaseSin_ * turnSin;
    phaseSin_ = phaseSin_ * turnCos + phaseCos_ * turnSin;
    phaseCos_ = c;
    return s == 0 ? 0.0f : float(phaseSin_ * s * config_.volume * 0.6);
}

template <bool withKeyer>
void CwProcessor::render(float* out, unsigned long frames) {
    const double w = twoPi * config_.toneHz / sampleRate_;
    const double turnCos = std::cos(w), turnSin = std::sin(w);
    for (unsigned long i = 0; i < frames; ++i, ++sample_) {
        const bool k = withKeyer && keyer_.tick();
        const bool p = playerStep();
        const bool on = k || p;
        if (on != toneOn_)
            sendTone(on, on && k, sample_);
        out[i] = sharedSample<false>(on, sample_, turnCos, turnSin);
    }
}

// The band path, a run of constant state at a time: the player's segments (or the
// stations'), then every tone on the band, then the noise over the whole stretch. The shared
// tone beside it carries the learner's sidetone, and the text itself when it leaves the band.
void CwProcessor::renderBand(float* out, int frames, bool withKeyer) {
    const double w = twoPi * config_.toneHz / sampleRate_;
    const double turnCos = std::cos(w), turnSin = std::sin(w);
    for (int from = 0; from < frames; from += bandRunFrames) {
        const int n = std::min(bandRunFrames, frames - from);
        float* o = out + from;
        bool keyed[bandRunFrames];
        bool plain[bandRunFrames]; // the text keys the shared tone
        float band[bandRunFrames];
        float bed[bandRunFrames];
        std::fill(band, band + n, 0.0f);
        bool shared = gain_ != 0;
        for (int i = 0; i < n; ++i) {
            keyed[i] = withKeyer && keyer_.tick();
            shared = shared || keyed[i];
        }
        const std::uint64_t first = sample_;
        bool anyBed = bedGain_ != 0;
        for (int pos = 0; pos < n;) {
            sample_ = first + std::uint64_t(pos);
            bool p = false;
            const int run = int(playerRun(n - pos, p));
            if (withKeyer) {
                for (int i = pos; i < pos + run; ++i)
                    if (const bool on = keyed[i] || p; on != toneOn_)
                        sendTone(on, on && keyed[i], first + std::uint64_t(i));
            } else if (p != toneOn_) {
                sendTone(p, false, sample_);
            }
            const bool onBand = banded();
            std::fill(plain + pos, plain + pos + run, p && !onBand);
            shared = shared || (p && !onBand);
            renderBandRun(band + pos, bed + pos, run, onBand && p && !stationsPlay_);
            anyBed = anyBed || bedGain_ != 0;
            pos += run;
        }
        if (shared) {
            for (int i = 0; i < n; ++i)
                o[i] = sharedSample<true>(keyed[i] || plain[i], first + std::uint64_t(i), turnCos,
                                          turnSin) +
                       band[i];
        } else {
            std::copy(band, band + n, o);
        }
        sample_ = first + std::uint64_t(n);
        if (anyBed && conditions_.noise)
            noise_.add(o, n, bed, first);
    }
}

bool CwProcessor::process(float* const* channels, int channelCount, unsigned long frames) {
    EngineMessage incoming;
    while (channel_.toProcessor.try_dequeue(incoming)) {
        handle(incoming);
        ++handled_;
    }

    float* out = channels[0];
    // Paddles reach the keyer only through messages, between blocks: a keyer resting now
    // rests through the whole block (an export never wakes it), so its ticks are skipped.
    const bool resting = keyer_.resting();
    if (resting)
        keyer_.rest(frames);
    if (bandActive())
        renderBand(out, int(frames), !resting);
    else if (resting)
        render<false>(out, frames);
    else
        render<true>(out, frames);
    for (int c = 1; c < channelCount; ++c)
        std::copy(out, out + frames, channels[c]);

    for (const KeyerEvent& e : keyer_.events()) {
        ProcessorMessage m;
        m.type = ProcessorMessageType::Keyer;
        m.event = e;
        m.sample = sample_;
        send(m);
    }
    keyer_.clearEvents();
    publish();
    return true;
}

} // namespace ritmora::audio
