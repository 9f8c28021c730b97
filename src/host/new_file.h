#pragma once
// Writing a file that must not exist yet.

#include <cstdint>
#include <filesystem>
#include <span>
#include <system_error>

namespace ritmora::host {

// Creates the file and writes the bytes as its whole content. Fails with
// std::errc::file_exists when anything is already at the path, a link included, so a link
// planted under a free-looking name is never followed out of its folder. A failed write
// leaves whatever the system left at the path.
std::error_code writeNewFile(const std::filesystem::path& path,
                             std::span<const std::uint8_t> bytes);

} // namespace ritmora::host
