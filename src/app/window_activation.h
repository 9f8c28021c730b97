#pragma once

class QWindow;

namespace ritmora::app {

// Gives a shown window the keyboard focus on behalf of the learner, who asked for it by
// starting the program again. One implementation per windowing system; runs on the interface
// thread.
void activateWindow(QWindow* window);

} // namespace ritmora::app
