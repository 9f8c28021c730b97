// Linux: the kernel lists its graphics devices in /dev/dri (card0, renderD128 …).

#include "app/scene_graph_choice.h"

#include <filesystem>
#include <system_error>

namespace ritmora::app {

bool graphicsDevicePresent() {
    std::vector<std::string> entries;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error))
        entries.push_back(entry.path().filename().string());
    return namesGraphicsDevice(entries);
}

} // namespace ritmora::app
