/*
 * Leaves activation to Qt's own request, with no platform-specific calls.
 */
#include "app/window_activation.h"

#include <QWindow>

namespace ritmora::app {

void activateWindow(QWindow* window) {
    window->requestActivate();
}

} // namespace ritmora::app
