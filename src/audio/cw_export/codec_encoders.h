#pragma once
// The encoders behind createEncoder, one file each.

#include "audio/cw_export/audio_encoder.h"

namespace ritmora::audio {

std::variant<std::unique_ptr<AudioEncoder>, std::string>
createMp3Encoder(int sampleRate, double toneHz, OutputFile& out);
std::variant<std::unique_ptr<AudioEncoder>, std::string> createOpusEncoder(int sampleRate,
                                                                           OutputFile& out);
std::variant<std::unique_ptr<AudioEncoder>, std::string> createVorbisEncoder(int sampleRate,
                                                                             OutputFile& out);

// Whether libvorbis has an encoding setup for the rate.
bool vorbisTakesRate(int sampleRate);

} // namespace ritmora::audio
