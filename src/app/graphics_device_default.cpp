// Windows and macOS: the system always gives a window a renderer of its own (Direct3D, with
// its software fallback, or Metal), so the default renderer stays.

#include "app/scene_graph_choice.h"

namespace ritmora::app {

bool graphicsDevicePresent() {
    return true;
}

} // namespace ritmora::app
