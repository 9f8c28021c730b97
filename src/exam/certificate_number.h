#pragma once
// The number printed on a certificate: "RMR-", the UTC year, "-", then two four-character
// hash codes, e.g. "RMR-2026-HZ8V-DDTM" (18 characters).

#include <cstdint>
#include <string>
#include <string_view>

namespace ritmora::exam {

// The second hash's fixed start value and odd multiplier. They are part of every issued
// number: changing them would give a different number for the same certificate.
inline constexpr std::uint32_t certificateHashSeed = 0x524D5231;       // "RMR1" in ASCII
inline constexpr std::uint32_t certificateHashMultiplier = 0x9E3779B1; // 2654435761, odd

// Depends only on the three texts; `callsign` is empty when the learner has none and
// `issueDate` is the ISO 8601 UTC issue instant. Hashes see code points, not normalised text,
// so "José" and "Jose" give different numbers.
std::string certificateNumber(std::string_view name, std::string_view callsign,
                              std::string_view issueDate);

} // namespace ritmora::exam
