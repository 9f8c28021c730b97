#pragma once
// What the learner is told once at start when the saved data could not be used as it was.

#include "state/save_fault.h"

#include <optional>
#include <string>

namespace ritmora::app {

// `movedAside`: where a damaged database was moved; `persistent`: whether this run can save at
// all; `databaseFile`: the database the program uses; `damagedRecord`: whether a stored record
// could not be read and was copied aside; `unreadableRecord`: whether a stored record could not
// be read at all for now (held by another program, a read error), so it is not written over.
// Empty when there is nothing to say.
std::string storageNotice(const std::optional<std::string>& movedAside, bool persistent,
                          const std::string& databaseFile, bool damagedRecord = false,
                          bool unreadableRecord = false);

// What the learner is told, at start or later, when the database refuses their changes:
// "Não foi possível salvar…", why, and what becomes of what they do now.
std::string cannotSaveNotice(state::SaveFault fault, const std::string& databaseFile);

// `shown` with `added` after it: a notice met later does not hide the one already showing.
std::string withNotice(const std::string& shown, const std::string& added);

} // namespace ritmora::app
