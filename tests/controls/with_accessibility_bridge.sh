#!/bin/bash
# Runs a program with Qt's AT-SPI bridge switched on, as when a screen reader runs: on its own X
# display, D-Bus session and accessibility bus, which all end with it.
set -u
if [[ "${1:-}" != --inside ]]; then
    exec xvfb-run -a dbus-run-session -- bash "$0" --inside "$@"
fi
shift

/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
trap 'kill "$launcher" 2>/dev/null; wait "$launcher" 2>/dev/null' EXIT

bus_up() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q "boolean true"
}
for _ in $(seq 50); do
    bus_up && break
    sleep 0.1
done
if ! bus_up; then
    echo "the accessibility bus did not start" >&2
    exit 1
fi

# Under the address sanitizer, the X display's software OpenGL (Mesa's llvmpipe) and the bridge's
# own objects are still held when the program exits, in libraries that are unloaded by then, so
# their stacks cannot be told apart from ours. The same tests run without the bridge and with
# leak checking on, so leaks are only not checked here.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb RITMORA_REQUIRE_ACCESSIBILITY=1 "$@"
