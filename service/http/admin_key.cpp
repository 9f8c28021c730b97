/*
 * Hashes an admin key with libsodium's password hash, checks a key against such a hash, and
 * extracts the key from a bearer authorization value. startSodium comes before the hashing.
 */
#include "http/admin_key.h"

#include <sodium.h>

namespace ritmora::service {

bool startSodium() {
    return sodium_init() >= 0;
}

std::optional<std::string> hashAdminKey(std::string_view key) {
    if (key.empty())
        return std::nullopt;
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, key.data(), key.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return std::nullopt;
    return std::string(hash);
}

bool adminKeyMatches(const std::string& hash, std::string_view key) {
    // crypto_pwhash_STRBYTES counts the terminating zero, so a valid hash is shorter.
    if (hash.empty() || key.empty() || hash.size() >= crypto_pwhash_STRBYTES)
        return false;
    return crypto_pwhash_str_verify(hash.c_str(), key.data(), key.size()) == 0;
}

std::optional<std::string_view> bearerKey(std::string_view authorization) {
    constexpr std::string_view scheme = "Bearer ";
    if (!authorization.starts_with(scheme))
        return std::nullopt;
    // The result is a view into the caller's text.
    return authorization.substr(scheme.size());
}

} // namespace ritmora::service
