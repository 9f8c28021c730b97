// Sends real key events to the X server through the XTest extension, one command per argument
// pair: "down 37" / "up 37" press or release an XKB key code, "tap 38" does both, "sleep 250"
// waits that many milliseconds, "close 1234" asks the windows of process 1234 to close as a
// window manager's close button does (WM_DELETE_WINDOW). Unlike xdotool it sends exactly the
// keys asked for: no extra modifier presses, no NumLock toggling around keypad keys.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

// Whether the window belongs to the process and takes part in the WM_DELETE_WINDOW protocol.
bool closableWindowOf(Display* display, Window window, unsigned long pid) {
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
    if (pidAtom == None)
        return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) != Success ||
        !data)
        return false;
    const bool ours = format == 32 && count == 1 && *reinterpret_cast<unsigned long*>(data) == pid;
    XFree(data);
    if (!ours)
        return false;
    Atom* protocols = nullptr;
    int protocolCount = 0;
    bool closable = false;
    if (XGetWMProtocols(display, window, &protocols, &protocolCount)) {
        const Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
        for (int i = 0; i < protocolCount; ++i)
            closable = closable || protocols[i] == deleteWindow;
        XFree(protocols);
    }
    return closable;
}

// Sends WM_DELETE_WINDOW to every top-level window of the process; how many it reached.
int closeWindowsOf(Display* display, unsigned long pid) {
    Window root = DefaultRootWindow(display), parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, root, &root, &parent, &children, &count))
        return 0;
    int closed = 0;
    for (unsigned int i = 0; i < count; ++i) {
        if (!closableWindowOf(display, children[i], pid))
            continue;
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = children[i];
        event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display, children[i], False, NoEventMask, &event);
        ++closed;
    }
    if (children)
        XFree(children);
    XSync(display, False);
    return closed;
}

} // namespace

int main(int argc, char* argv[]) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fputs("xtest_keys: cannot open the display\n", stderr);
        return 1;
    }
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display, &event, &error, &major, &minor)) {
        std::fputs("xtest_keys: the X server has no XTest extension\n", stderr);
        return 1;
    }
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string command = argv[i];
        char* end = nullptr;
        const long value = std::strtol(argv[i + 1], &end, 10);
        if (!end || *end != '\0' || value < 0) {
            std::fprintf(stderr, "xtest_keys: bad number \"%s\"\n", argv[i + 1]);
            return 2;
        }
        if (command == "down" || command == "up" || command == "tap") {
            const auto keycode = static_cast<unsigned int>(value);
            if (command != "up")
                XTestFakeKeyEvent(display, keycode, True, CurrentTime);
            if (command != "down")
                XTestFakeKeyEvent(display, keycode, False, CurrentTime);
            XSync(display, False);
        } else if (command == "close") {
            if (closeWindowsOf(display, static_cast<unsigned long>(value)) == 0) {
                std::fprintf(stderr, "xtest_keys: process %ld has no window to close\n", value);
                return 1;
            }
        } else if (command == "sleep") {
            std::this_thread::sleep_for(std::chrono::milliseconds(value));
        } else {
            std::fprintf(stderr, "xtest_keys: unknown command \"%s\"\n", command.c_str());
            return 2;
        }
    }
    XCloseDisplay(display);
    return 0;
}
