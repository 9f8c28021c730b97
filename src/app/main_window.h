#pragma once

#include <QString>

class QWindow;

namespace ritmora::app {

// Fits the hidden main window to its monitor, centres it, then shows and focuses it. On any
// failure it writes "could not size the window: " and the reason to the error output and
// shows the window anyway. Runs on the interface thread before the first frame.
void sizeWindowToMonitor(QWindow* window);

} // namespace ritmora::app
