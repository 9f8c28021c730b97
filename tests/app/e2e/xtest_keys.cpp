// Sends real key events to the X server through the XTest extension, one command per argument
// pair: "down 37" / "up 37" press or release an XKB key code, "tap 38" does both, "sleep 250"
// waits that many milliseconds. Unlike xdotool it sends exactly the keys asked for: no extra
// modifier presses, no NumLock toggling around keypad keys.

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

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
