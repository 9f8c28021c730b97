#pragma once
// What the learner is told once at start when the saved data could not be used as it was.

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

} // namespace ritmora::app
