#pragma once
// What the crash writer stores at each step of a run, so the test can tell which value it
// finds: the settings carry the run and the step, each step adds one session.

#include "state/progress_store.h"
#include "state/settings.h"

#include <string>

namespace ritmora::state::crash {

inline std::string tag(int run, int step) {
    return "run" + std::to_string(run) + "-" + std::to_string(step);
}

inline void applySettingsStep(Settings& s, int run, int step) {
    s.keyerWpm = 5 + step % 36;
    s.name = tag(run, step);
}

inline SessionEntry sessionOf(int run, int step) {
    return {"2026-12-20T05:00:00.000Z", "koch", tag(run, step), 0.5, 18, 25, 1 + step % 7};
}

} // namespace ritmora::state::crash
