#include "audio/cw_processor.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace ritmora::audio {

namespace {
constexpr double twoPi = 2 * std::numbers::pi;
// Snaps the linear ramp onto its ends so that rounding in the repeated addition never costs
// an extra sample: at 48000 Hz the ramp takes exactly 240 samples each way.
constexpr double rampSnap = 1e-9;

// The bandwidth a signal-to-noise ratio is quoted in.
constexpr double reportBandHz = 500;
// How fast a chirp settles: its glide falls by e every this many seconds.
constexpr double chirpSettleSeconds = 0.008;

std::uint64_t splitMix(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

// The raised-cosine shape of a linear ramp, exactly 0 and 1 at its ends.
double shape(double gain) {
    return gain == 0 ? 0 : gain == 1 ? 1 : 0.5 - 0.5 * std::cos(std::numbers::pi * gain);
}

double ramp(double gain, bool up, double step) {
    if (up)
        return gain + step >= 1 - rampSnap ? 1 : gain + step;
    return gain - step <= rampSnap ? 0 : gain - step;
}
} // namespace

double CwProcessor::Biquad::step(double x) {
    const double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
}

CwProcessor::CwProcessor(double sampleRate, MessageChannel& channel)
    : sampleRate_(sampleRate)
    , channel_(channel)
    , keyer_(sampleRate, config_)
    , rampStep_(1 / (0.005 * sampleRate)) {}

void CwProcessor::send(const ProcessorMessage& m) {
    if (!channel_.fromProcessor.try_enqueue(m))
        channel_.dropped.fetch_add(1, std::memory_order_relaxed);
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
        random_ = splitMix(m.conditions.seed) | 1; // xorshift's state must not be zero
        fadePhase_ = 0;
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
        throughBand_ = m.play && m.play->throughBand;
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

void CwProcessor::finishPlay() {
    const PlayList* list = play_.list;
    play_ = {};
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

bool CwProcessor::quiet() const {
    return !play_.list && !toneOn_ && gain_ == 0 && playedGain_ == 0 && bedGain_ == 0 &&
           keyer_.resting();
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

bool CwProcessor::playerStep() {
    if (!play_.list)
        return false;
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
    --play_.remaining;
    return segments[std::size_t(play_.index)].on;
}

void CwProcessor::prepareConditions() {
    const double nyquist = sampleRate_ / 2;
    const double toneAmplitude = config_.volume * 0.6;
    chirpDecay_ = std::exp(-1 / (chirpSettleSeconds * sampleRate_));
    fadeStep_ =
        conditions_.qsbPeriodSeconds > 0 ? twoPi / (conditions_.qsbPeriodSeconds * sampleRate_) : 0;
    interferenceAmplitude_ = toneAmplitude * std::pow(10, conditions_.qrmLevelDb / 20);

    // The band filter: two equal band-pass sections around the tone (0 dB at its centre).
    noiseFiltered_ = conditions_.noiseBandHz > 0 && config_.toneHz < nyquist;
    if (noiseFiltered_) {
        const double w0 = twoPi * config_.toneHz / sampleRate_;
        const double q = std::max(0.1, config_.toneHz / conditions_.noiseBandHz);
        const double alpha = std::sin(w0) / (2 * q);
        for (Biquad& b : band_) {
            b = {};
            b.b0 = alpha / (1 + alpha);
            b.b2 = -alpha / (1 + alpha);
            b.a1 = -2 * std::cos(w0) / (1 + alpha);
            b.a2 = (1 - alpha) / (1 + alpha);
        }
    }
    // White noise of variance s² has s² * 2 / rate of power per hertz; through the filter,
    // what falls in the report band is s² * 2 / rate * the integral of |H|² over that band.
    double bandPower = 0; // the integral over the report band, in hertz
    const double low = std::max(0.0, config_.toneHz - reportBandHz / 2);
    const double high = std::min(nyquist, config_.toneHz + reportBandHz / 2);
    if (noiseFiltered_) {
        constexpr int steps = 256;
        const double df = (high - low) / steps;
        for (int i = 0; i < steps; ++i) {
            const double w = twoPi * (low + (i + 0.5) * df) / sampleRate_;
            const std::complex<double> z = std::polar(1.0, -w);
            const Biquad& b = band_[0];
            const std::complex<double> h = (b.b0 + b.b2 * z * z) / (1.0 + b.a1 * z + b.a2 * z * z);
            bandPower += std::norm(h) * std::norm(h) * df; // two sections
        }
    } else {
        bandPower = high - low;
    }
    const double tonePower = toneAmplitude * toneAmplitude / 2;
    const double noiseInBand = tonePower / std::pow(10, conditions_.snrDb / 10);
    noiseScale_ = bandPower > 0 ? std::sqrt(noiseInBand * sampleRate_ / (2 * bandPower)) : 0;
}

double CwProcessor::noiseSample() {
    // Four uniform numbers summed: near enough to Gaussian, and cheap. Unit variance.
    double sum = 0;
    for (int i = 0; i < 4; ++i) {
        random_ ^= random_ >> 12;
        random_ ^= random_ << 25;
        random_ ^= random_ >> 27;
        sum += double((random_ * 0x2545f4914f6cdd1dULL) >> 11) * 0x1.0p-53;
    }
    return (sum - 2) * std::numbers::sqrt3;
}

bool CwProcessor::interferenceStep() {
    if (!interference_.list)
        return false;
    const auto& segments = interference_.list->segments;
    while (interference_.remaining <= 0) {
        if (++interference_.index >= long(segments.size()))
            interference_.index = 0; // it sends its text over and over
        interference_.remaining =
            std::llround(segments[std::size_t(interference_.index)].seconds * sampleRate_);
    }
    --interference_.remaining;
    return segments[std::size_t(interference_.index)].on;
}

float CwProcessor::conditionedSample(bool played, bool playing) {
    const double a = config_.volume * 0.6;
    // The text's own tone, with its chirp and fading.
    if (played && !playedOn_)
        chirpHz_ = conditions_.chirpHz;
    playedOn_ = played;
    playedGain_ = ramp(playedGain_, played, rampStep_);
    playedPhase_ += twoPi * (config_.toneHz + chirpHz_) / sampleRate_;
    if (playedPhase_ > twoPi)
        playedPhase_ -= twoPi;
    chirpHz_ *= chirpDecay_;
    const double envelope = shape(playedGain_);
    double out = 0;
    if (envelope != 0) {
        const double fade = conditions_.qsbDepth > 0
                                ? 1 - conditions_.qsbDepth * (0.5 - 0.5 * std::cos(fadePhase_))
                                : 1;
        out = std::sin(playedPhase_) * envelope * a * fade;
    }

    // The band around it: only while a text plays, faded in and out like a tone.
    bedGain_ = ramp(bedGain_, playing, rampStep_);
    if (bedGain_ == 0)
        return float(out);
    if (playing) {
        fadePhase_ += fadeStep_;
        if (fadePhase_ > twoPi)
            fadePhase_ -= twoPi;
    }
    const double bed = shape(bedGain_);
    if (conditions_.noise) {
        double n = noiseSample() * noiseScale_;
        if (noiseFiltered_)
            n = band_[1].step(band_[0].step(n));
        out += n * bed;
    }
    if (interference_.list) {
        const bool other = playing && interferenceStep();
        interferenceGain_ = ramp(interferenceGain_, other, rampStep_);
        interferencePhase_ += twoPi * (config_.toneHz + conditions_.qrmOffsetHz) / sampleRate_;
        if (interferencePhase_ > twoPi)
            interferencePhase_ -= twoPi;
        out +=
            std::sin(interferencePhase_) * shape(interferenceGain_) * interferenceAmplitude_ * bed;
    }
    return float(out);
}

template <bool withKeyer>
void CwProcessor::render(float* out, unsigned long frames) {
    const double w = twoPi * config_.toneHz / sampleRate_;
    const double turnCos = std::cos(w), turnSin = std::sin(w);
    const double a = config_.volume * 0.6;
    for (unsigned long i = 0; i < frames; ++i, ++sample_) {
        const bool k = withKeyer && keyer_.tick();
        const bool p = playerStep();
        const bool on = k || p;
        // A play that ends keeps the band path while its noise fades out.
        const bool banded = conditions_.on && throughBand_;
        if (on != toneOn_) {
            toneOn_ = on;
            ProcessorMessage tone;
            tone.type = ProcessorMessageType::Tone;
            tone.on = on;
            tone.keyed = on && k;
            tone.sample = sample_;
            send(tone);
        }
        // Under band conditions the shared tone is the sidetone alone.
        const bool keyed = banded ? k : on;
        if (keyed)
            gain_ = gain_ + rampStep_ >= 1 - rampSnap ? 1 : gain_ + rampStep_;
        else
            gain_ = gain_ - rampStep_ <= rampSnap ? 0 : gain_ - rampStep_;
        // Off the ramp the envelope is exactly 0 or 1: no cosine.
        const double s = gain_ == 0   ? 0
                         : gain_ == 1 ? 1
                                      : 0.5 - 0.5 * std::cos(std::numbers::pi * gain_);
        // Every 1024 samples of the processor's clock, not of the block, so that any block
        // size renders the same samples. One Newton step towards length 1: what is left of
        // the error is the square of the drift.
        if ((sample_ & 1023) == 0) {
            const double norm = 1.5 - 0.5 * (phaseCos_ * phaseCos_ + phaseSin_ * phaseSin_);
            phaseCos_ *= norm;
            phaseSin_ *= norm;
        }
        const double c = phaseCos_ * turnCos - phaseSin_ * turnSin;
        phaseSin_ = phaseSin_ * turnCos + phaseCos_ * turnSin;
        phaseCos_ = c;
        out[i] = s == 0 ? 0.0f : float(phaseSin_ * s * a);
        // Leaving the band (conditions turned off, or a clean play next) fades its path out
        // while the shared tone fades in: no step either way.
        if (banded || playedGain_ != 0 || bedGain_ != 0)
            out[i] += conditionedSample(banded && p, banded && play_.list != nullptr);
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
    if (keyer_.resting()) {
        keyer_.rest(frames);
        render<false>(out, frames);
    } else {
        render<true>(out, frames);
    }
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
