#pragma once
// The rules for where the host puts and shows files: only directly in the Downloads folder,
// under a free name, and only what lies inside it.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ritmora::host {

// True when every byte is a tab or printable ASCII (32 to 126), which is all a file name
// header may carry.
bool isHeaderText(std::string_view value);

// The last component of a wanted file name, with any folder parts ("sub/dir/x.png", also
// with "\") dropped, so files land only directly in the folder. None when there is no usable
// last component: the value is empty or ends in a separator, the component begins with a dot
// (".", "..", ".x.png"), or it holds a ":" (a drive such as "C:" or an alternate stream on
// Windows). Names that Windows keeps for devices (CON, NUL, COM1 …, also with an
// extension) are refused on every system, so the rule is the same everywhere.
std::optional<std::string> finalNameComponent(std::string_view wanted);

// Whether anything (file, folder, or a link, even a broken one) is at the path.
bool pathIsTaken(const std::filesystem::path& path);

// folder / name when that is free; otherwise "stem (n).ext" for n = 2, 3, …, the name split at
// its last dot ("a.b (2).pdf", "notas (2)"), the first that is free.
std::filesystem::path uniqueDownloadPath(const std::filesystem::path& folder,
                                         std::string_view name);

// True when `path` lies below `folder` (not the folder itself), compared component by
// component after both had their "." and ".." resolved as written. Relative paths are never
// inside.
bool isInsideFolder(const std::filesystem::path& path, const std::filesystem::path& folder);

// A path from UTF-8 text and back; the way back replaces what is not UTF-8 with U+FFFD.
std::filesystem::path pathFromUtf8(std::string_view text);
std::string utf8FromPath(const std::filesystem::path& path);

} // namespace ritmora::host
