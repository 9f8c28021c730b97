// Starts a program on the current X display and reports, as seen from outside the program:
// the time from launch to its window being mapped and to the window's first painted frame,
// the program's thread count at that moment and, after a fixed settle time and SIGTERM, its
// peak resident memory (wait4). Any X11 program can be measured the same way, whatever
// toolkit it uses, so two programs are compared by one rule.
//
//   first_paint [--settle-ms N] [--timeout-ms N] [--min-size PX] -- PROGRAM [ARGS...]
//
// "Painted" means the window's contents show at least two colours: the server's own fill is
// one colour, so it takes the program's drawing. Start the X server with a plain root
// (Xvfb -br): a window without a background of its own shows what is beneath it, and the
// default patterned root would look painted. Damage (XDamage) on every new top-level window
// says when to look; windows smaller than --min-size on a side (Qt's helper windows) are
// ignored. The first line the program prints is timed too, to compare with what a program
// reports about itself. Prints one line of key=value pairs (-1 for what was not seen); exit
// status 0 when a painted frame was seen.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <poll.h>
#include <signal.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double nowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1.0e6;
}

// Windows go away under our feet (helper windows, a program that quits): their errors are
// expected and change nothing.
int ignoreErrors(Display*, XErrorEvent*) {
    return 0;
}

int threadsOf(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("Threads:", 0) == 0)
            return std::atoi(line.c_str() + 8);
    return -1;
}

// Whether the window shows more than one colour; false when it cannot be read.
bool painted(Display* display, ::Window window, int minSize) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable ||
        attributes.width < minSize || attributes.height < minSize)
        return false;
    XImage* image = XGetImage(display, window, 0, 0, unsigned(attributes.width),
                              unsigned(attributes.height), AllPlanes, ZPixmap);
    if (!image)
        return false;
    const unsigned long first = XGetPixel(image, 0, 0);
    bool twoColours = false;
    for (int y = 0; y < image->height && !twoColours; ++y)
        for (int x = 0; x < image->width; ++x)
            if (XGetPixel(image, x, y) != first) {
                twoColours = true;
                break;
            }
    XDestroyImage(image);
    return twoColours;
}

void usage() {
    std::fputs("usage: first_paint [--settle-ms N] [--timeout-ms N] [--min-size PX] -- PROGRAM "
               "[ARGS...]\n",
               stderr);
}

} // namespace

int main(int argc, char* argv[]) {
    int settleMs = 2000;
    int timeoutMs = 30000;
    int minSize = 64;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--") {
            ++i;
            break;
        }
        if (i + 1 >= argc) {
            usage();
            return 2;
        }
        const int value = std::atoi(argv[++i]);
        if (arg == "--settle-ms")
            settleMs = value;
        else if (arg == "--timeout-ms")
            timeoutMs = value;
        else if (arg == "--min-size")
            minSize = value;
        else {
            usage();
            return 2;
        }
    }
    if (i >= argc) {
        usage();
        return 2;
    }

    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fputs("first_paint: cannot open the display\n", stderr);
        return 2;
    }
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fputs("first_paint: the X server has no DAMAGE extension\n", stderr);
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    const ::Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0) {
        std::perror("first_paint: pipe");
        return 2;
    }
    const double launched = nowMs();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("first_paint: fork");
        return 2;
    }
    if (child == 0) {
        dup2(output[1], STDOUT_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0)
            dup2(null, STDERR_FILENO);
        execvp(argv[i], argv + i);
        _exit(127);
    }
    close(output[1]);

    // Top-level windows created since launch, and whether each is mapped.
    std::map<::Window, bool> windows;
    double mappedAt = -1, paintedAt = -1, lineAt = -1, firstDamageAt = -1;
    int threads = -1;
    std::string firstLine;
    bool lineDone = false, outputOpen = true, exited = false;
    int status = 0;
    rusage usage{};

    int width = 0, height = 0;
    auto lookAt = [&](::Window window, double at) {
        if (paintedAt < 0 && painted(display, window, minSize)) {
            paintedAt = at;
            threads = threadsOf(child);
            XWindowAttributes attributes{};
            if (XGetWindowAttributes(display, window, &attributes)) {
                width = attributes.width;
                height = attributes.height;
            }
        }
    };

    // Reads every event the server has sent so far. Called before the child's exit is looked
    // at, and once more after it: a program that paints and quits at once (the cross-check's
    // --quit-after-first-frame) leaves its damage in the queue.
    auto readEvents = [&] {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            const double at = nowMs();
            if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
                windows[event.xcreatewindow.window] = false;
                XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
            } else if (event.type == MapNotify && windows.count(event.xmap.window)) {
                windows[event.xmap.window] = true;
                XWindowAttributes attributes{};
                if (mappedAt < 0 && XGetWindowAttributes(display, event.xmap.window, &attributes) &&
                    attributes.width >= minSize && attributes.height >= minSize)
                    mappedAt = at;
                lookAt(event.xmap.window, at);
            } else if (event.type == damageEvent + XDamageNotify) {
                const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
                XDamageSubtract(display, damage.damage, None, None);
                if (windows.count(damage.drawable) && windows[damage.drawable]) {
                    lookAt(damage.drawable, at);
                    if (firstDamageAt < 0)
                        firstDamageAt = at;
                }
            }
        }
    };

    while (true) {
        readEvents();
        const double now = nowMs();
        if (!exited && wait4(child, &status, WNOHANG, &usage) == child)
            exited = true;
        if (exited) {
            // What it drew before it went: its window may be gone, so the first damage of a
            // mapped window stands for the paint when the window can no longer be read.
            XSync(display, False);
            readEvents();
            if (paintedAt < 0 && firstDamageAt >= 0)
                paintedAt = firstDamageAt;
            // And the line it printed, if it has not been read yet.
            char buffer[256];
            ssize_t n = 0;
            while (outputOpen && !lineDone && (n = read(output[0], buffer, sizeof buffer)) > 0)
                for (ssize_t k = 0; k < n && !lineDone; ++k) {
                    if (buffer[k] == '\n') {
                        lineDone = true;
                        lineAt = nowMs();
                    } else {
                        firstLine += buffer[k];
                    }
                }
            break;
        }
        if (paintedAt >= 0 && now >= paintedAt + settleMs)
            break;
        if (now >= launched + timeoutMs)
            break;

        pollfd fds[2] = {{ConnectionNumber(display), POLLIN, 0}, {output[0], POLLIN, 0}};
        const int count = outputOpen ? 2 : 1;
        if (poll(fds, nfds_t(count), 5) > 0 && outputOpen &&
            (fds[1].revents & (POLLIN | POLLHUP))) {
            char buffer[256];
            const ssize_t n = read(output[0], buffer, sizeof buffer);
            if (n <= 0) {
                outputOpen = false;
            } else if (!lineDone) {
                for (ssize_t k = 0; k < n; ++k) {
                    if (buffer[k] == '\n') {
                        lineDone = true;
                        lineAt = nowMs();
                        break;
                    }
                    firstLine += buffer[k];
                }
            }
        }
    }

    if (!exited) {
        kill(child, SIGTERM);
        wait4(child, &status, 0, &usage);
    }
    auto since = [&](double at) { return at < 0 ? -1.0 : at - launched; };
    // The program's line comes last: it may hold spaces.
    std::printf("mapped_ms=%.1f painted_ms=%.1f threads=%d maxrss_kib=%ld size=%dx%d line_ms=%.1f "
                "ended_itself=%d line=%s\n",
                since(mappedAt), since(paintedAt), threads, usage.ru_maxrss, width, height,
                since(lineAt), exited ? 1 : 0, firstLine.c_str());
    XCloseDisplay(display);
    return paintedAt >= 0 ? 0 : 1;
}
