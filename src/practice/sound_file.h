#pragma once
// The sound files the practice screens save with "Salvar áudio": rendered offline as the
// engine would play them, as 16-bit mono WAV at one rate, and named by one rule.

#include "audio/cw_config.h"
#include "audio/offline_renderer.h"
#include "morse/segments.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ritmora::practice {

// Well above twice the highest tone (1000 Hz) and the band's 500 Hz receiver filter, at less
// than half the size of a file at the device's 48 000 Hz.
inline constexpr int soundFileRate = 22050;

// The segments with the tone settings (and the band setup, when given) as the bytes of a WAV
// file at `soundFileRate`.
std::vector<std::uint8_t> renderWav(const std::vector<morse::Segment>& segments,
                                    const audio::CwConfig& config,
                                    const audio::BandSetup& band = {});

// "ritmora-pratica-livre.wav" for "pratica-livre": the program's name, then what was saved
// in lower-case ASCII words joined by hyphens (the caller's subject is already written so).
std::string soundFileName(std::string_view subject);

} // namespace ritmora::practice
