#pragma once
// The update manifest ("latest.json" on the maker's servers) and what the update check answers
// from it. Plain C++: no network here, only the reading of what was fetched.

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace ritmora::host {

namespace updateFailures {
inline constexpr std::string_view missingUrl =
    "the `url` field was not set on the updater response";
inline constexpr std::string_view missingSignature =
    "the `signature` field was not set on the updater response";
inline constexpr std::string_view missingVersion =
    "the `version` field was not set on the updater response";
inline constexpr std::string_view invalidDate = "invalid value for `pub_date`: ";
inline constexpr std::string_view invalidVersion = "invalid value for `version`: ";
inline constexpr std::string_view invalidSize = "invalid value for `size`: ";
} // namespace updateFailures

// The manifest's key for this build's system and processor: "linux-x86_64",
// "windows-x86_64", "darwin-aarch64" ...
std::string currentPlatformKey();

struct UpdateManifest {
    std::string version;
    std::optional<std::string> notes;
    std::optional<std::string> date;  // pub_date as the update card shows it (formatUpdateDate)
    std::string url;                  // the new program file
    std::string signature;            // Base64 of the minisign signature file
    std::optional<std::int64_t> size; // the program file's bytes, when the manifest tells them
};

// What the signature's trusted comment says of a release: "ritmora 0.8.0 linux-x86_64". The
// release tool (scripts/sign-update.sh) signs with it, and an update is installed only when its
// signature says exactly this for the manifest's version and this program's platform, so a
// genuine file of another version or system cannot be passed off as the one announced.
std::string updateTrustedComment(std::string_view version, std::string_view platformKey);

// Reads a manifest for `platformKey`; the failure's text when a field is missing or unreadable
// (or the body is no JSON object). The platform entry's optional `size` must be a whole number
// of bytes from 0 to 2^53.
std::variant<UpdateManifest, std::string> readUpdateManifest(std::string_view body,
                                                             std::string_view platformKey);

// An RFC 3339 date and time as "2026-03-01 12:00:00.0 +00:00:00": the hour without a leading
// zero, a fraction of at least one digit, the offset as given with its seconds. The failure's
// details when the text is not such a date.
std::variant<std::string, std::string> formatUpdateDate(std::string_view rfc3339);

// The manifest as the interface sees an available update: version, currentVersion, notes,
// date, in this order; notes and date null when the manifest has none.
nlohmann::ordered_json updateInfoJson(const UpdateManifest& manifest,
                                      std::string_view currentVersion);

// Whether the manifest's version is newer than the running one. The failure's text when the
// manifest's version is not a semantic version.
std::variant<bool, std::string> isNewerVersion(std::string_view offered, std::string_view current);

// Whether an address is one the updater may fetch: it begins with "https://".
bool isSecureAddress(std::string_view address);

} // namespace ritmora::host
