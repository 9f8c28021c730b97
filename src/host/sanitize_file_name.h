#pragma once
// Reducing a saved file's name to characters every file system accepts.

#include <string>
#include <string_view>

namespace ritmora::host {

// Accents are taken off their letters ("ç" becomes "c"); then everything but ASCII letters,
// digits, ".", "_", "-" and blanks is removed (the "/" of a portable callsign included), runs
// of blanks become one and the ends are trimmed.
std::string sanitizeFileName(std::string_view name);

} // namespace ritmora::host
