#pragma once
// Keeping the text of a stored record that could not be read, before anything is written over
// it: a damaged progress record may hold months of practice that a person can still recover
// by hand. Copies live under keys outside the "cw." space (see keys::damagedPrefix), so
// starting over never removes them and nothing that walks the learner's keys reads them.

#include "state/key_value_store.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace ritmora::state {

// "damaged." + key + "." + the UTC time in ISO 8601 basic form, e.g.
// "damaged.cw.progress.v1.20261220T081500Z".
std::string damagedCopyKey(std::string_view key, std::chrono::system_clock::time_point at);

struct DamagedCopy {
    std::string key; // where the text is kept
    bool isNew;      // false when an earlier run had already kept the same text
};

// Keeps `text` under a damaged-copy key of `key` (adding "-2", "-3"... when the time's key
// holds another text). A copy of the same text kept earlier is not made twice. None when the
// copy could not be written.
std::optional<DamagedCopy> keepDamagedCopy(KeyValueStore& storage, std::string_view key,
                                           std::string_view text,
                                           std::chrono::system_clock::time_point at);

} // namespace ritmora::state
