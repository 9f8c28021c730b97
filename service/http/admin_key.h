#pragma once
// The administrator key: only its libsodium password hash (Argon2id, crypto_pwhash_str) is in
// the configuration, and a typed key is checked against it by crypto_pwhash_str_verify, whose
// time does not depend on how much of the key was right. The key itself is never kept or
// logged.

#include <optional>
#include <string>
#include <string_view>

namespace ritmora::service {

// Initialises libsodium; false when it cannot (the service then does not start).
bool startSodium();

// The hash to put in the configuration for a key; none for an empty key or when out of memory.
std::optional<std::string> hashAdminKey(std::string_view key);

// Whether `key` is the one `hash` was made from. An empty hash accepts nothing.
bool adminKeyMatches(const std::string& hash, std::string_view key);

// The key of an "Authorization: Bearer …" header; none for any other header.
std::optional<std::string_view> bearerKey(std::string_view authorization);

} // namespace ritmora::service
