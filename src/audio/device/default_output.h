#pragma once
// The output the program uses: the PortAudio stream when a device opens, else the null
// device (and the reason PortAudio gave).

#include "audio/device/audio_output.h"

#include <memory>

namespace ritmora::audio {

// Interface thread. Never null.
std::unique_ptr<AudioOutput> openDefaultOutput(std::string& whyNoSound);

} // namespace ritmora::audio
