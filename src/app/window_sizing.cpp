/*
 * Works out how large the main window may be and where it goes. Sizes arrive in physical pixels,
 * are divided by the monitor's scale and leave fittedInnerSize as logical pixels, while
 * centredPosition stays in physical pixels throughout. All functions are pure, so they can be
 * called in any order.
 */
#include "app/window_sizing.h"

#include <algorithm>

namespace ritmora::app {

PixelRect sizingArea(const Monitor& monitor) {
    if (monitor.workArea.width != 0 && monitor.workArea.height != 0)
        return monitor.workArea;
    return monitor.bounds;
}

LogicalSize frameSize(PixelSize inner, PixelSize outer, double scale) {
    if (inner.width < 1 || inner.height < 1 || inner.width > outer.width ||
        inner.height > outer.height)
        return {};
    const LogicalSize frame{(outer.width - inner.width) / scale,
                            (outer.height - inner.height) / scale};
    if (frame.width > 64 || frame.height > 120)
        return {};
    return frame;
}

LogicalSize fittedInnerSize(const Monitor& monitor, PixelSize inner, PixelSize outer) {
    const PixelRect area = sizingArea(monitor);
    const double s = monitor.scale;
    const LogicalSize frame = frameSize(inner, outer, s);
    const double areaWidth = area.width / s;
    const double areaHeight = area.height / s;
    // The margin is the smaller of the two: 24 pixels from a width of 400 up, 6 % below that.
    const double availableWidth = std::min(areaWidth, std::max(areaWidth - 24, 0.94 * areaWidth));
    const double availableHeight =
        std::min(areaHeight, std::max(areaHeight - 16, 0.95 * areaHeight));
    // The frame is added before comparing and taken off after. Area 1920 x 1040, scale 1, frame 16
    // x 39: width min(1456, 1896) - 16 = 1440, height min(1119, 1024) - 39 = 985.
    const double width =
        std::min(maximumInnerSize.width + frame.width, availableWidth) - frame.width;
    const double height =
        std::min(maximumInnerSize.height + frame.height, availableHeight) - frame.height;
    // Applied last, so the minimum wins even when the area is smaller.
    return {std::max(width, smallestInnerSize.width), std::max(height, smallestInnerSize.height)};
}

PixelPoint centredPosition(const PixelRect& area, PixelSize outer) {
    const int dx = std::max(area.width - outer.width, 0) / 2;
    const int dy = std::max(area.height - outer.height, 0) / 2;
    return {area.x + dx, area.y + dy};
}

} // namespace ritmora::app
