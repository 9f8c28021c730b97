#pragma once
// The amateur callsign shape that the program accepts from its learners, written again here:
// the service links nothing of the program, and it refuses every callsign the program could
// not have stored.

#include <optional>
#include <string>
#include <string_view>

namespace ritmora::service {

// One to three letters or digits, one digit, up to four letters or digits, one letter, and
// optionally "/" with one to four letters or digits; ASCII letters in either case. The
// callsign in upper case, or none when the text has another shape.
std::optional<std::string> normalizedCallsign(std::string_view text);

} // namespace ritmora::service
