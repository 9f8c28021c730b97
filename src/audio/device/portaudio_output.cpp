#include "audio/device/portaudio_output.h"

#include "audio/cw_processor.h"
#include "audio/device/sound_library_messages.h"

#include <algorithm>
#include <portaudio.h>

namespace ritmora::audio {

namespace {

std::string paMessage(PaError e) {
    return Pa_GetErrorText(e);
}

// The default output device, or else the default output of any host API that has one
// (on Linux the JACK host API is listed after ALSA and OSS).
PaDeviceIndex chooseDevice() {
    PaDeviceIndex device = Pa_GetDefaultOutputDevice();
    if (device != paNoDevice)
        return device;
    for (PaHostApiIndex api = 0; api < Pa_GetHostApiCount(); ++api) {
        const PaHostApiInfo* info = Pa_GetHostApiInfo(api);
        if (info && info->defaultOutputDevice != paNoDevice)
            return info->defaultOutputDevice;
    }
    return paNoDevice;
}

// Audio thread: forwards the block to the one output object; nothing else happens here.
int streamCallback(const void*, void* output, unsigned long frames, const PaStreamCallbackTimeInfo*,
                   PaStreamCallbackFlags, void* self) {
    static_cast<PortAudioOutput*>(self)->render(static_cast<float* const*>(output), frames);
    return paContinue;
}

} // namespace

std::unique_ptr<PortAudioOutput> PortAudioOutput::open(std::string& error) {
    std::unique_ptr<PortAudioOutput> out(new PortAudioOutput());
    if (!out->acquire(0, error))
        return nullptr;
    return out;
}

bool PortAudioOutput::acquire(double rate, std::string& error) {
    silenceSoundLibraryMessages();
    PaError e = Pa_Initialize();
    if (e != paNoError) {
        error = "PortAudio: " + paMessage(e);
        return false;
    }
    initialised_ = true;

    const PaDeviceIndex device = chooseDevice();
    const PaDeviceInfo* info = device == paNoDevice ? nullptr : Pa_GetDeviceInfo(device);
    if (!info || info->maxOutputChannels < 1) {
        error = "no audio output device";
        return false;
    }
    device_ = device;
    channels_ = std::min(2, info->maxOutputChannels);
    sampleRate_ = rate > 0 ? rate : info->defaultSampleRate;
    const PaHostApiInfo* api = Pa_GetHostApiInfo(info->hostApi);
    description_ = std::string(api ? api->name : "?") + ": " + info->name;

    PaStreamParameters parameters{};
    parameters.device = device;
    parameters.channelCount = channels_;
    // Separate channel buffers: the processor fills channel 0 and copies it to the rest.
    parameters.sampleFormat = paFloat32 | paNonInterleaved;
    parameters.suggestedLatency = info->defaultLowOutputLatency;
    PaStream* stream = nullptr;
    // No block size of our own: asking for one makes PortAudio buffer the host's blocks into
    // ours, which adds up to a block of latency (128 frames on a 64-frame JACK server gave
    // two periods from paddle to tone). The processor takes whatever size comes.
    e = Pa_OpenStream(&stream, nullptr, &parameters, sampleRate_, paFramesPerBufferUnspecified,
                      paClipOff | paDitherOff, &streamCallback, this);
    if (e != paNoError) {
        error = "PortAudio: " + paMessage(e);
        return false;
    }
    stream_ = stream;
    if (const PaStreamInfo* si = Pa_GetStreamInfo(stream); si && si->sampleRate > 0)
        sampleRate_ = si->sampleRate;
    return true;
}

void PortAudioOutput::releaseDevice() {
    if (stream_) {
        Pa_AbortStream(stream_);
        Pa_CloseStream(stream_);
        stream_ = nullptr;
    }
    if (initialised_)
        Pa_Terminate();
    initialised_ = false;
    started_ = false;
}

PortAudioOutput::~PortAudioOutput() {
    releaseDevice();
}

void PortAudioOutput::rest() {
    if (atRest_ || !started_)
        return;
    // The processor is idle: only silence is left in the device's buffers.
    releaseDevice();
    atRest_ = true;
}

bool PortAudioOutput::endRest(std::string& error) {
    if (!atRest_)
        return true;
    atRest_ = false;
    // The processor keeps its rate, so the device is asked for that one.
    const double rate = sampleRate_;
    if (!acquire(rate, error))
        return false;
    if (sampleRate_ != rate) {
        error = "the sound device came back at another rate";
        return false;
    }
    return start(*processor_, error);
}

void PortAudioOutput::render(float* const* channels, unsigned long frames) {
    processor_->process(channels, channels_, frames);
    if (frames > largestBlock_.load(std::memory_order_relaxed))
        largestBlock_.store(frames, std::memory_order_relaxed);
    notifyObserver(channels[0], frames);
}

bool PortAudioOutput::start(CwProcessor& processor, std::string& error) {
    processor_ = &processor;
    if (!stream_) {
        error = "the sound device is not open";
        return false;
    }
    const PaError e = Pa_StartStream(stream_);
    if (e != paNoError) {
        error = "PortAudio: " + paMessage(e);
        return false;
    }
    started_ = true;
    return true;
}

void PortAudioOutput::stop() {
    if (started_ && stream_)
        Pa_StopStream(stream_);
    started_ = false;
    atRest_ = false;
}

bool PortAudioOutput::isSuspended() const {
    return started_ && Pa_IsStreamActive(stream_) != 1;
}

void PortAudioOutput::resume() {
    if (!isSuspended())
        return;
    if (Pa_IsStreamStopped(stream_) == 0)
        Pa_StopStream(stream_);
    Pa_StartStream(stream_);
}

} // namespace ritmora::audio
