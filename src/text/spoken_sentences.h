#pragma once
// Several texts read aloud as one: each ends with a full stop unless it already ends with a
// mark of its own, so "Lição 1 concluída!" and "Próxima lição" read "Lição 1 concluída!
// Próxima lição." and never "concluída!." (which a screen reader speaks as a stray point).

#include <initializer_list>
#include <string>
#include <string_view>

namespace ritmora::text {

// The non-blank parts, trimmed of blanks, each closed by ".", "!", "?", "…" or ":" (its own
// or an added "."), joined by single spaces.
std::string joinSentences(std::initializer_list<std::string_view> parts);

} // namespace ritmora::text
