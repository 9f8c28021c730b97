#pragma once
// How the main window is fitted to the monitor it opens on: the arithmetic only, with
// physical pixels in and out as the window system reports them.

#include <optional>

namespace ritmora::app {

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};
struct PixelSize {
    int width = 0, height = 0;
};
struct PixelPoint {
    int x = 0, y = 0;
    friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};
struct LogicalSize {
    double width = 0, height = 0;
};

struct Monitor {
    PixelRect bounds;   // the whole monitor
    PixelRect workArea; // without the taskbar; may be empty when unknown
    double scale = 1;   // physical pixels per logical pixel
};

// The largest inner size the sizing step gives, in logical pixels.
inline constexpr LogicalSize maximumInnerSize{1440, 1080};
// The smallest inner size it gives; the window's own minimum may still be larger.
inline constexpr LogicalSize smallestInnerSize{320, 240};

// The work area when both its sides are non-zero, otherwise the whole monitor.
PixelRect sizingArea(const Monitor& monitor);

// The window frame in logical pixels: (outer - inner) / scale, or none when the sizes are
// implausible (an empty inner size, inner larger than outer, or a frame wider than 64 or
// taller than 120).
LogicalSize frameSize(PixelSize inner, PixelSize outer, double scale);

// The new inner size in logical pixels: at most 1440 x 1080, keeping 24 x 16 logical pixels
// (or 6 % and 5 % on a small area) of the work area clear, and at least 320 x 240.
LogicalSize fittedInnerSize(const Monitor& monitor, PixelSize inner, PixelSize outer);

// The outer position that centres a window of `outer` size in `area`, rounding down and
// never starting left of or above the area.
PixelPoint centredPosition(const PixelRect& area, PixelSize outer);

} // namespace ritmora::app
