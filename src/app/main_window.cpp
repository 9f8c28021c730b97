/*
 * Sizes and centres a window on its screen, then shows it. Qt's logical geometry is scaled to
 * physical pixels for the sizing rules, and their results go back to Qt as logical values. A
 * failure on the way is reported, and the window is still shown.
 */
#include "app/main_window.h"

#include "app/window_sizing.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace ritmora::app {

namespace {

PixelRect physical(const QRect& logical, double scale) {
    return {int(std::lround(logical.x() * scale)), int(std::lround(logical.y() * scale)),
            int(std::lround(logical.width() * scale)), int(std::lround(logical.height() * scale))};
}

PixelSize physical(const QSize& logical, double scale) {
    return {int(std::lround(logical.width() * scale)), int(std::lround(logical.height() * scale))};
}

void fit(QWindow* window) {
    QScreen* screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // With no screen at all the window keeps its size and position, and the caller still shows it.
    if (!screen)
        return;
    const double scale = screen->devicePixelRatio();
    // Written as a negation so that NaN fails too; the scale is a divisor further down.
    if (!(scale > 0) || !std::isfinite(scale))
        throw std::runtime_error("the monitor reports an invalid scale factor");
    // Qt reports geometry in logical pixels; the sizing rules work in physical ones.
    const Monitor monitor{physical(screen->geometry(), scale),
                          physical(screen->availableGeometry(), scale), scale};
    const LogicalSize inner = fittedInnerSize(monitor, physical(window->geometry().size(), scale),
                                              physical(window->frameGeometry().size(), scale));
    window->resize(int(std::lround(inner.width)), int(std::lround(inner.height)));
    // The frame is read again after the resize, so the centring uses the new size rather than the
    // old one.
    const PixelPoint at =
        centredPosition(sizingArea(monitor), physical(window->frameGeometry().size(), scale));
    window->setFramePosition(
        QPoint(int(std::lround(at.x / scale)), int(std::lround(at.y / scale))));
}

} // namespace

void sizeWindowToMonitor(QWindow* window) {
    if (!window)
        return;
    try {
        fit(window);
        window->show();
        window->requestActivate();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "could not size the window: %s\n", e.what());
        window->show();
    }
}

} // namespace ritmora::app
