#!/usr/bin/env python3
"""Start Ritmora under Xvfb several times and report the time from process start to the first
rendered frame and the peak resident memory (medians)."""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time


def free_display() -> int:
    for n in range(120, 200):
        if not os.path.exists(f"/tmp/.X11-unix/X{n}") and not os.path.exists(f"/tmp/.X{n}-lock"):
            return n
    raise RuntimeError("no free X display number")


def one_run(program: str, display: int) -> tuple[float, float]:
    env = dict(os.environ, DISPLAY=f":{display}", XDG_RUNTIME_DIR=tempfile.mkdtemp())
    env.pop("QT_QPA_PLATFORM", None)
    start = time.monotonic()
    child = subprocess.Popen([program, "--quit-after-first-frame"], env=env,
                             stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    line = child.stdout.readline().strip()
    first_frame = time.monotonic() - start
    _, status, usage = os.wait4(child.pid, 0)
    if line != "first-frame" or status != 0:
        raise RuntimeError(f"program did not report a frame (said {line!r}, status {status})")
    return first_frame * 1000.0, usage.ru_maxrss / 1024.0


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("program", nargs="?", default="build/src/app/ritmora")
    parser.add_argument("--runs", type=int, default=5)
    args = parser.parse_args()

    display = free_display()
    xvfb = subprocess.Popen(["Xvfb", f":{display}", "-screen", "0", "1920x1080x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        for _ in range(100):
            if os.path.exists(f"/tmp/.X11-unix/X{display}"):
                break
            time.sleep(0.05)
        one_run(args.program, display)  # warm the file cache
        results = [one_run(args.program, display) for _ in range(args.runs)]
    finally:
        xvfb.terminate()
        xvfb.wait()
    frames = [r[0] for r in results]
    memory = [r[1] for r in results]
    print(f"first frame: median {statistics.median(frames):.0f} ms "
          f"(min {min(frames):.0f}, max {max(frames):.0f}) over {args.runs} runs")
    print(f"peak resident memory: median {statistics.median(memory):.1f} MiB")
    return 0


if __name__ == "__main__":
    sys.exit(main())
