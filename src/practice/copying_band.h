#pragma once
// The band conditions copying practice (the Koch copy, the listening drills) goes through, as
// the learner set them: noise at the chosen ratio through a receiver's 500 Hz filter, the
// fading, the chirp, and the second station, which sends `qrmText` over and over a little
// slower than the listening speed.

#include "audio/offline_renderer.h"
#include "state/settings.h"

#include <string_view>

namespace ritmora::practice {

inline constexpr std::string_view qrmText = "CQ CQ DE PY3ZZ PY3ZZ K";

audio::BandSetup copyingBand(const state::Settings& settings);

} // namespace ritmora::practice
