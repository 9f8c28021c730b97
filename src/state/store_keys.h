#pragma once
// Every key the program keeps in the persistent and per-run stores.

#include <string_view>

namespace ritmora::state::keys {

inline constexpr std::string_view prefix = "cw.";
inline constexpr std::string_view settings = "cw.settings.v1";
inline constexpr std::string_view progress = "cw.progress.v1";
inline constexpr std::string_view exam = "cw.exam.v1";
inline constexpr std::string_view ranking = "cw.ranking.v1";
inline constexpr std::string_view survey = "cw.nps.v1";
inline constexpr std::string_view route = "cw.route";
inline constexpr std::string_view certificateTheme = "cw.cert.theme";
inline constexpr std::string_view installId = "cw.install.id";
inline constexpr std::string_view updateDismissed = "cw.update.dismissed"; // obsolete
inline constexpr std::string_view adminKey = "cw.admin.key";               // per-run store

// Copies of stored records that could not be read, "damaged.<key>.<UTC time>". Outside the
// "cw." space on purpose: starting over removes every "cw." key, and these copies are the only
// way back to what the damaged record held, so the program never removes them.
inline constexpr std::string_view damagedPrefix = "damaged.";

} // namespace ritmora::state::keys
