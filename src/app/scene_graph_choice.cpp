/*
 * Decides on software drawing from the device names found and the user's own choice.
 */
#include "app/scene_graph_choice.h"

namespace ritmora::app {

bool namesGraphicsDevice(const std::vector<std::string>& entries) {
    // Only the prefix counts: "renderD128" matches, "by-path" does not, and an empty list gives
    // false.
    for (const std::string& entry : entries)
        if (entry.starts_with("card") || entry.starts_with("renderD"))
            return true;
    return false;
}

bool drawsInSoftware(bool graphicsDevicePresent, bool rendererChosenByUser) {
    return !graphicsDevicePresent && !rendererChosenByUser;
}

} // namespace ritmora::app
