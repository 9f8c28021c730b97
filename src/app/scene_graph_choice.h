#pragma once
// Which renderer draws the interface. Without a graphics device, OpenGL runs on a software
// rasteriser (Mesa's llvmpipe): it starts a thread per core, compiles its shaders at start and
// holds about a hundred MiB more, and redraws the whole window for every frame of an
// animation. Qt Quick's own software renderer draws the same pictures with the CPU, repainting
// only what changed, so it is the one chosen there, unless whoever starts the program named a
// renderer of their own (QT_QUICK_BACKEND, QSG_RHI_BACKEND).

#include <string>
#include <vector>

namespace ritmora::app {

// Whether the entries of the graphics device folder (/dev/dri on Linux) name a device a
// driver can draw with: a card or a render node.
bool namesGraphicsDevice(const std::vector<std::string>& entries);

// Whether the software renderer should draw the interface.
bool drawsInSoftware(bool graphicsDevicePresent, bool rendererChosenByUser);

// Whether this machine has a graphics device; one implementation per system. Where the system
// always gives the window a hardware (or system-provided) renderer, this says so.
bool graphicsDevicePresent();

} // namespace ritmora::app
