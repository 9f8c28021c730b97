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
    silenceSoundLibraryMessages();
    PaError e = Pa_Initialize();
    if (e != paNoError) {
        error = "PortAudio: " + paMessage(e);
        return nullptr;
    }
    out->initialised_ = true;

    const PaDeviceIndex device = chooseDevice();
    const PaDeviceInfo* info = device == paNoDevice ? nullptr : Pa_GetDeviceInfo(device);
    if (!info || info->maxOutputChannels < 1) {
        error = "no audio output device";
        return nullptr;
    }
    out->device_ = device;
    out->channels_ = std::min(2, info->maxOutputChannels);
    out->sampleRate_ = info->defaultSampleRate;
    const PaHostApiInfo* api = Pa_GetHostApiInfo(info->hostApi);
    out->description_ = std::string(api ? api->name : "?") + ": " + info->name;

    PaStreamParameters parameters{};
    parameters.device = device;
    parameters.channelCount = out->channels_;
    // Separate channel buffers: the processor fills channel 0 and copies it to the rest.
    parameters.sampleFormat = paFloat32 | paNonInterleaved;
    parameters.suggestedLatency = info->defaultLowOutputLatency;
    PaStream* stream = nullptr;
    // No block size of our own: asking for one makes PortAudio buffer the host's blocks into
    // ours, which adds up to a block of latency (128 frames on a 64-frame JACK server gave
    // two periods from paddle to tone). The processor takes whatever size comes.
    e = Pa_OpenStream(&stream, nullptr, &parameters, out->sampleRate_, paFramesPerBufferUnspecified,
                      paClipOff | paDitherOff, &streamCallback, out.get());
    if (e != paNoError) {
        error = "PortAudio: " + paMessage(e);
        return nullptr;
    }
    out->stream_ = stream;
    if (const PaStreamInfo* si = Pa_GetStreamInfo(stream); si && si->sampleRate > 0)
        out->sampleRate_ = si->sampleRate;
    return out;
}

PortAudioOutput::~PortAudioOutput() {
    if (stream_) {
        Pa_AbortStream(stream_);
        Pa_CloseStream(stream_);
    }
    if (initialised_)
        Pa_Terminate();
}

void PortAudioOutput::render(float* const* channels, unsigned long frames) {
    processor_->process(channels, channels_, frames);
    if (frames > largestBlock_.load(std::memory_order_relaxed))
        largestBlock_.store(frames, std::memory_order_relaxed);
    notifyObserver(channels[0], frames);
}

bool PortAudioOutput::start(CwProcessor& processor, std::string& error) {
    processor_ = &processor;
    const PaError e = Pa_StartStream(stream_);
    if (e != paNoError) {
        error = "PortAudio: " + paMessage(e);
        return false;
    }
    started_ = true;
    return true;
}

void PortAudioOutput::stop() {
    if (started_)
        Pa_StopStream(stream_);
    started_ = false;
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
