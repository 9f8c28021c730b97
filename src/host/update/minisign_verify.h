#pragma once
// Checking a downloaded program file against its minisign signature (Ed25519), with libsodium.
// Both the public key and the signature arrive as Base64 of the minisign text files, as the
// build settings and the update manifest carry them.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ritmora::host {

namespace signatureFailures {
// Names the signature, as every failure here does: the learner is told the signature failed.
inline constexpr std::string_view invalidEncoding =
    "Invalid encoding in minisign data: the signature or the key cannot be read";
inline constexpr std::string_view verificationFailed = "The signature verification failed";
inline constexpr std::string_view differentKey =
    "The signature was created with a different key than the one provided";
inline constexpr std::string_view unsupportedAlgorithm =
    "The signature uses an algorithm this program does not know";
inline constexpr std::string_view unreadableFile = "The downloaded file could not be read back";
inline constexpr std::string_view anotherRelease =
    "The signature's trusted comment does not name this update";
} // namespace signatureFailures

// Verifies the file's content against `signatureBase64` (Base64 of the .minisig file:
// untrusted comment, signature line, trusted comment, global signature) with `publicKeyBase64`
// (Base64 of the .pub file: untrusted comment, key line). Accepts the legacy signature ("Ed",
// over the bytes) and the prehashed one ("ED", over their BLAKE2b-512 hash); the key id must
// match, the global signature over the signature and the trusted comment must hold, and the
// trusted comment must read `trustedComment` exactly (checked first: it needs no file). The
// file is read from disk, so what is checked is what will be installed: a prehashed signature
// while reading it a piece at a time, a legacy one over the file mapped into memory, so a
// large file never sits in this program's own memory. None when the file is genuine, else the
// failure's text.
std::optional<std::string> verifyMinisignFile(const std::filesystem::path& file,
                                              std::string_view signatureBase64,
                                              std::string_view publicKeyBase64,
                                              std::string_view trustedComment);

} // namespace ritmora::host
