#pragma once
// Texts of the progress report: durations and the names of session kinds.

#include <map>
#include <string>
#include <string_view>

namespace ritmora::course {

// "{h}h {m}min" from one hour up, else "{m} min"; minutes rounded to the nearest, a half up.
std::string formatDuration(double seconds);

// "koch" -> "Cópia Koch", "trilha" -> "Trilha", "transmissao" -> "Transmissão".
const std::map<std::string, std::string, std::less<>>& sessionKindLabels();

// The label of a session kind; an unknown kind is shown as stored.
std::string sessionKindLabel(std::string_view kind);

} // namespace ritmora::course
