#pragma once
// The render processor: one soft-keyed sine tone, on while the iambic keyer OR the segment
// player wants it. With band conditions on, played text that asks for them takes a path of its
// own (noise, fading, a second station, chirp) and the keyer's sidetone stays clean. Called once
// per block on the audio thread; talks to the interface side only through its message channel,
// whose incoming messages it applies between blocks.
//
// Audio thread only (after construction). Never allocates, frees, locks or waits.

#include "audio/band_conditions.h"
#include "audio/cw_config.h"
#include "audio/iambic_keyer.h"
#include "audio/message_channel.h"

#include <cstdint>

namespace ritmora::audio {

class CwProcessor {
public:
    CwProcessor(double sampleRate, MessageChannel& channel);

    // Fills `frames` samples of every channel, whatever the device's block size (zero
    // included). Always returns true: the processor never stops itself.
    bool process(float* const* channels, int channelCount, unsigned long frames);

    // True when rendering would only give silence until the next message: nothing plays,
    // the keyer rests with no element, character or word end owed, the tone has faded out
    // and no message waits. A device may then rest instead of calling `process`.
    bool idle() const;
    // After a block that left the processor idle and before the next block (a message may
    // wait by then): counts `frames` of silence as rendered without computing them, so that
    // a device that rested keeps its sample clock running.
    void skipSilence(std::uint64_t frames);

    double sampleRate() const { return sampleRate_; }
    const CwConfig& config() const { return config_; }
    const BandConditions& conditions() const { return conditions_; }
    const IambicKeyer& keyer() const { return keyer_; }
    std::uint64_t samplesRendered() const { return sample_; }

private:
    struct Play {
        const PlayList* list = nullptr;
        long index = -1;
        long long remaining = 0;
    };

    // A two-pole section of the noise's band filter (direct form I).
    struct Biquad {
        double b0 = 1, b2 = 0, a1 = 0, a2 = 0;
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        double step(double x);
    };

    void handle(const EngineMessage& m);
    bool playerStep();
    bool interferenceStep();
    void finishPlay();
    void release(const PlayList* list);
    void prepareConditions();
    double noiseSample();
    float conditionedSample(bool played, bool playing);
    void send(const ProcessorMessage& m);
    bool quiet() const;
    void publish();
    template <bool withKeyer>
    void render(float* out, unsigned long frames);

    double sampleRate_;
    MessageChannel& channel_;
    CwConfig config_;
    IambicKeyer keyer_;
    // The tone's phase as a unit phasor, turned by one sample's angle per sample: a complex
    // multiplication instead of a sine. Its length is put back to 1 every 1024 samples, long
    // before the rounding of the multiplications can move it (about 1e-16 a sample).
    double phaseCos_ = 1, phaseSin_ = 0;
    double gain_ = 0;
    double rampStep_;
    bool toneOn_ = false;
    Play play_;

    // Band conditions (see BandConditions); the state below is only used while they are on.
    BandConditions conditions_;
    bool throughBand_ = false; // the latest play asked for the conditions
    double playedPhase_ = 0;
    double playedGain_ = 0;
    bool playedOn_ = false;
    double chirpHz_ = 0;    // the glide left at this sample
    double chirpDecay_ = 1; // its factor per sample
    double bedGain_ = 0;    // noise and second station: up while a text plays
    double noiseScale_ = 0; // the noise's standard deviation before the band filter
    bool noiseFiltered_ = false;
    Biquad band_[2];
    std::uint64_t random_ = 0; // xorshift64* state
    double fadePhase_ = 0;
    double fadeStep_ = 0;
    Play interference_;
    double interferencePhase_ = 0;
    double interferenceGain_ = 0;
    double interferenceAmplitude_ = 0;
    std::uint64_t sample_ = 0;  // samples rendered before the current one
    std::uint64_t handled_ = 0; // messages applied so far
};

} // namespace ritmora::audio
