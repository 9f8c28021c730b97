/*
 * Opens an output without starting it: PortAudio if that works, otherwise a silent one at its
 * default 48000 Hz and 128 frames.
 */
#include "audio/device/default_output.h"

#include "audio/device/null_output.h"
#include "audio/device/portaudio_output.h"

namespace ritmora::audio {

std::unique_ptr<AudioOutput> openDefaultOutput(std::string& whyNoSound) {
    if (auto device = PortAudioOutput::open(whyNoSound))
        return device;
    return std::make_unique<NullOutput>();
}

} // namespace ritmora::audio
