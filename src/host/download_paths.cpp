/*
 * Decides which file names may be written, picks a free path for them and tests whether a path
 * lies in a folder. A wanted name has to go through finalNameComponent before uniqueDownloadPath,
 * which joins it to the folder without checking it again. The containment test works on the text
 * of the paths alone, so a caller that cares about links resolves them first; pathIsTaken does ask
 * the disk.
 */
#include "host/download_paths.h"

#include "text/unicode_text.h"

#include <algorithm>
#include <array>
#include <system_error>

namespace ritmora::host {

namespace {

bool isReservedDeviceName(std::string_view name) {
    // Cut at the first dot, not the last, so "aux.tar.gz" is judged as "AUX".
    const std::string_view stem = name.substr(0, name.find('.'));
    std::string upper(stem);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; });
    // Blanks before the dot do not hide a device: "con .txt" also comes down to "CON".
    while (!upper.empty() && upper.back() == ' ')
        upper.pop_back();
    static constexpr std::array<std::string_view, 4> plain{"CON", "PRN", "AUX", "NUL"};
    if (std::find(plain.begin(), plain.end(), upper) != plain.end())
        return true;
    return upper.size() == 4 && (upper.starts_with("COM") || upper.starts_with("LPT")) &&
           upper[3] >= '1' && upper[3] <= '9';
}

// A normalised path's components, without the empty one a trailing separator leaves.
std::vector<std::filesystem::path> componentsOf(const std::filesystem::path& path) {
    std::vector<std::filesystem::path> parts(path.begin(), path.end());
    while (!parts.empty() && parts.back().empty())
        parts.pop_back();
    return parts;
}

} // namespace

bool isHeaderText(std::string_view value) {
    return std::all_of(value.begin(), value.end(), [](char c) {
        // char may be signed; as unsigned, UTF-8 bytes above 127 fail the upper bound.
        const auto byte = static_cast<unsigned char>(c);
        return byte == '\t' || (byte >= 32 && byte <= 126);
    });
}

std::optional<std::string> finalNameComponent(std::string_view wanted) {
    const std::size_t separator = wanted.find_last_of("/\\");
    const std::string_view last =
        separator == std::string_view::npos ? wanted : wanted.substr(separator + 1);
    // The empty test comes first because front() needs a character.
    if (last.empty() || last.front() == '.' || last.find(':') != std::string_view::npos ||
        isReservedDeviceName(last))
        return std::nullopt;
    return std::string(last);
}

bool pathIsTaken(const std::filesystem::path& path) {
    std::error_code error;
    // symlink_status looks at the link itself. A lookup that fails with type none counts as free,
    // so uniqueDownloadPath stops there rather than counting on.
    const std::filesystem::file_type type = std::filesystem::symlink_status(path, error).type();
    return type != std::filesystem::file_type::not_found &&
           type != std::filesystem::file_type::none;
}

std::filesystem::path uniqueDownloadPath(const std::filesystem::path& folder,
                                         std::string_view name) {
    std::filesystem::path candidate = folder / pathFromUtf8(name);
    if (!pathIsTaken(candidate))
        return candidate;
    const std::size_t dot = name.rfind('.');
    const std::string_view stem = dot == std::string_view::npos ? name : name.substr(0, dot);
    const std::string_view extension =
        dot == std::string_view::npos ? std::string_view() : name.substr(dot);
    for (unsigned long long n = 2;; ++n) {
        candidate = folder / pathFromUtf8(std::string(stem) + " (" + std::to_string(n) + ")" +
                                          std::string(extension));
        if (!pathIsTaken(candidate))
            return candidate;
    }
}

bool isInsideFolder(const std::filesystem::path& path, const std::filesystem::path& folder) {
    if (!path.is_absolute() || !folder.is_absolute())
        return false;
    const auto inner = componentsOf(path.lexically_normal());
    const auto outer = componentsOf(folder.lexically_normal());
    // The strict size test rules out the folder itself and keeps std::equal within inner. Whole
    // components are compared, so "/a/Downloads2/x" is not inside "/a/Downloads".
    return inner.size() > outer.size() && std::equal(outer.begin(), outer.end(), inner.begin());
}

std::filesystem::path pathFromUtf8(std::string_view text) {
    // Going through u8string marks the bytes as UTF-8; a plain char string would be read in the
    // system's native encoding, which on Windows may differ.
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::string utf8FromPath(const std::filesystem::path& path) {
    const std::u8string raw = path.u8string();
    return text::encodeUtf8(text::decodeUtf8(std::string(raw.begin(), raw.end())));
}

} // namespace ritmora::host
