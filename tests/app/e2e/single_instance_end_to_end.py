#!/usr/bin/env python3
"""One running copy in the real program: starts its own Xvfb and a fresh learner's folders,
runs ritmora, covers its window with another program's window and gives that one the keyboard,
then starts ritmora a second time.

Checks: the second start ends with status 0 within a short limit; there is still exactly one
mapped Ritmora window and it is the first one; it is back on top of the stack and holds the
keyboard focus; the first copy still runs. A start on another data folder opens its own window.
"""

import argparse
import os
import re
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xsession import FreshHome, start_xvfb, stop  # noqa: E402

SCREEN = (1600, 1000)
# Generous for a loaded machine: the second copy connects, writes one line and ends.
SECOND_START_LIMIT = 20


def x(env, *command):
    return subprocess.run(list(command), env=env, capture_output=True, text=True,
                          timeout=20).stdout


def ritmora_windows(env):
    """Mapped windows titled exactly Ritmora, as X window numbers."""
    return sorted(int(w) for w in x(env, "xdotool", "search", "--onlyvisible", "--name",
                                    "^Ritmora$").split())


def focused_window(env):
    text = x(env, "xdotool", "getwindowfocus").strip()
    return int(text) if text.isdigit() else None


def stacking(env):
    """The root's children from the top of the stack down (xwininfo lists them that way)."""
    return [int(m, 16) for m in re.findall(r"^\s+(0x[0-9a-f]+) ",
                                           x(env, "xwininfo", "-root", "-children"), re.M)]


def wait_until(condition, timeout, step=0.1):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(step)
    return condition()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--ritmora", required=True)
    parser.add_argument("--screenshot")
    args = parser.parse_args()

    xvfb, display = start_xvfb(f"{SCREEN[0]}x{SCREEN[1]}")
    home = FreshHome()
    other_home = FreshHome()
    failures = []
    first = cover = other = None
    try:
        env = home.environment(display)
        first = subprocess.Popen([args.ritmora], env=env, stdout=subprocess.PIPE,
                                 stderr=subprocess.PIPE, text=True)
        windows = wait_until(lambda: ritmora_windows(env), 30)
        if len(windows) != 1:
            raise RuntimeError(f"the first copy should show one window, found {windows}")
        window = windows[0]
        if wait_until(lambda: focused_window(env) == window, 10) is not True:
            raise RuntimeError("the first copy's window did not take the keyboard focus")

        # Another program's window on top of Ritmora's, holding the keyboard.
        cover = subprocess.Popen(["xlogo", "-geometry", f"{SCREEN[0]}x{SCREEN[1]}+0+0"], env=env,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        covering = wait_until(lambda: x(env, "xdotool", "search", "--onlyvisible", "--class",
                                        "xlogo").split(), 10)
        if not covering:
            raise RuntimeError("xlogo did not show its window")
        cover_window = int(covering[0])
        x(env, "xdotool", "windowfocus", "--sync", str(cover_window))
        if focused_window(env) != cover_window or stacking(env).index(cover_window) > \
                stacking(env).index(window):
            raise RuntimeError("could not put another window above Ritmora's and focus it")

        started = time.monotonic()
        try:
            second = subprocess.run([args.ritmora], env=env, capture_output=True, text=True,
                                    timeout=SECOND_START_LIMIT)
        except subprocess.TimeoutExpired:
            failures.append(f"the second start did not end within {SECOND_START_LIMIT} s")
            second = None
        took = time.monotonic() - started
        if second is not None:
            print(f"the second start ended with status {second.returncode} after "
                  f"{took * 1000:.0f} ms")
            if second.returncode != 0:
                failures.append(f"the second start ended with status {second.returncode}: "
                                f"{second.stderr.strip()}")

        def raised():
            order = stacking(env)
            return focused_window(env) == window and order.index(window) < order.index(
                cover_window)

        if not wait_until(raised, 10):
            failures.append(f"the first window was not raised and focused: focus on "
                            f"{focused_window(env)}, stack {stacking(env)[:4]}, Ritmora "
                            f"{window}, cover {cover_window}")
        if ritmora_windows(env) != [window]:
            failures.append(f"expected only the first window {window}, found "
                            f"{ritmora_windows(env)}")
        if first.poll() is not None:
            failures.append(f"the first copy ended with status {first.returncode}")

        if args.screenshot:
            subprocess.run(["import", "-display", display, "-window", "root", args.screenshot],
                           check=False)

        # Another data folder is another learner: that start runs its own copy.
        other = subprocess.Popen([args.ritmora], env=other_home.environment(display),
                                 stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        both = wait_until(lambda: len(ritmora_windows(env)) == 2, 30)
        if not both:
            failures.append(f"a start on another data folder did not open its own window "
                            f"(status {other.poll()})")
    finally:
        for process in (other, cover):
            stop(process)
        errors = ""
        if first is not None:
            stop(first)
            errors = first.stderr.read()
        stop(xvfb)
        home.remove()
        other_home.remove()

    if failures:
        print("\n".join(["FAILED:"] + failures + ["first copy's errors:", errors]),
              file=sys.stderr)
        return 1
    print("one window, raised and focused by the second start")
    return 0


if __name__ == "__main__":
    sys.exit(main())
