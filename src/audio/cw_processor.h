#pragma once
// The render processor: one soft-keyed sine tone, on while the iambic keyer OR the segment
// player wants it. With band conditions on, played text that asks for them takes a path of its
// own (noise, fading, a second station, chirp) and the keyer's sidetone stays clean. Stations
// heard at once (up to `maxStations`, each on its own pitch and strength) always take that
// path, through whichever conditions are on. Called once
// per block on the audio thread; talks to the interface side only through its message channel,
// whose incoming messages it applies between blocks.
//
// Audio thread only (after construction). Never allocates, frees, locks or waits.

#include "audio/band_conditions.h"
#include "audio/band_noise.h"
#include "audio/band_voice.h"
#include "audio/cw_config.h"
#include "audio/iambic_keyer.h"
#include "audio/message_channel.h"

#include <array>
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

    // One of the stations heard at once: where it is in its segments, and its tone.
    struct Station {
        const StationPlay* play = nullptr; // null once it has finished (or none)
        long index = -1;
        long long remaining = 0;
        std::uint64_t delay = 0; // samples left before its first segment
        bool keyed = false;      // over the current run
        double amplitude = 1;
        double turnCos = 1, turnSin = 0;
        double fadeOffset = 0; // its fading's phase ahead of the text's
        BandVoice voice;
    };

    // The most samples the band path renders in one go, on buffers of its own.
    static constexpr int bandRunFrames = 256;

    void handle(const EngineMessage& m);
    void startStations(const PlayList& list);
    bool settlePlay();
    bool playerStep();
    long playerRun(long most, bool& on);
    long stationsRun(long most, bool& on);
    void finishPlay();
    void release(const PlayList* list);
    void prepareConditions();
    void send(const ProcessorMessage& m);
    void sendTone(bool on, bool keyed, std::uint64_t sample);
    bool quiet() const;
    bool bandSilent() const;
    bool banded() const;
    bool bandActive() const;
    void publish();
    // The shared tone's next sample. `rests`: it does not turn while silent (on the band
    // path, where it may skip whole runs of silence).
    template <bool rests>
    float sharedSample(bool keyed, std::uint64_t sample, double turnCos, double turnSin);
    template <bool withKeyer>
    void render(float* out, unsigned long frames);
    void renderBand(float* out, int frames, bool withKeyer);
    void renderBandRun(float* band, float* bed, int frames, bool played);
    void renderInterference(float* band, const float* bed, int frames, VoiceSound& other);
    void fadeOver(double offset, bool moving, VoiceSound& sound) const;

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

    // Band conditions (see BandConditions); the state below is only used on the band path:
    // while they are on for a play that asks for them, while stations play, and while what
    // sounded there fades out.
    BandConditions conditions_;
    bool throughBand_ = false;  // the latest play asked for the conditions
    bool stationsPlay_ = false; // the latest play is of stations
    BandVoice played_;          // the text's own tone
    double playedTurnCos_ = 1, playedTurnSin_ = 0;
    double chirpTurn_ = 0;  // a mark's glide at its start, radians per sample
    double chirpDecay_ = 1; // its factor per sample
    double bedGain_ = 0;    // noise and second station: up while a text plays
    BandNoise noise_;
    // The fading moves on while a text plays: its phase is this many samples of its cycle.
    std::uint64_t fadeSamples_ = 0;
    double fadeStep_ = 0;
    double fadeTurnCos_ = 1, fadeTurnSin_ = 0;
    Play interference_;
    BandVoice interferenceVoice_;
    double interferenceTurnCos_ = 1, interferenceTurnSin_ = 0;
    double interferenceAmplitude_ = 0;
    std::array<Station, maxStations> stations_;
    std::uint64_t sample_ = 0;  // samples rendered before the current one
    std::uint64_t handled_ = 0; // messages applied so far
};

} // namespace ritmora::audio
