#pragma once
// The installation identifier under "cw.install.id": a random version-4 UUID made on first
// use and kept through a reset of the learner's data.

#include "state/key_value_store.h"

#include <random>
#include <string>

namespace ritmora::state {

// A version-4 UUID in its lower-case text form, "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx".
std::string randomUuid(std::mt19937_64& random);

// The stored identifier; when it is absent or empty a new one is made, stored and returned.
// When it cannot be read (the database held by another program) a stored one may exist: it is
// not replaced, and an identifier made for this run only is returned, the same on every call
// until the stored one reads.
std::string installId(KeyValueStore& storage);

} // namespace ritmora::state
