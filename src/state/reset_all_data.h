#pragma once
// Starting over from zero: every learner key goes, the installation identifier stays.

#include "state/key_value_store.h"

#include <functional>

namespace ritmora::state {

// Removes every key of the persistent store that starts with "cw." except "cw.install.id"
// (other keys and the per-run store are left alone), then calls `restart`, which rebuilds the
// interface so every store reads its defaults again.
void resetAllData(KeyValueStore& persistent, const std::function<void()>& restart);

} // namespace ritmora::state
