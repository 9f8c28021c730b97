#pragma once
// A Koch copy as a sound file: the text rendered offline, as the engine would play it at the
// listening speeds, in the learner's tone and volume and through the band conditions when they
// are on, as a 16-bit mono WAV file.

#include "state/settings.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ritmora::practice {

inline constexpr int kochWavRate = 22050;

std::vector<std::uint8_t> kochWav(std::string_view text, const state::Settings& settings,
                                  int sampleRate = kochWavRate);

// "ritmora-koch-licao-3.wav"
std::string kochWavName(int lesson);

} // namespace ritmora::practice
