#pragma once
// A Koch copy as a sound file: the text rendered offline, as the engine would play it at the
// listening speeds, in the learner's tone and volume and through the band conditions when they
// are on (see practice/sound_file.h for the file's format and name).

#include "state/settings.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ritmora::practice {

std::vector<std::uint8_t> kochWav(std::string_view text, const state::Settings& settings);

// "ritmora-koch-licao-3.wav"
std::string kochWavName(int lesson);

} // namespace ritmora::practice
