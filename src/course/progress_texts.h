#pragma once
// The names of session kinds, as the progress report shows them.

#include <map>
#include <string>
#include <string_view>

namespace ritmora::course {

// "koch" -> "Cópia Koch", "trilha" -> "Trilha", "transmissao" -> "Transmissão".
const std::map<std::string, std::string, std::less<>>& sessionKindLabels();

// The label of a session kind; an unknown kind is shown as stored.
std::string sessionKindLabel(std::string_view kind);

} // namespace ritmora::course
