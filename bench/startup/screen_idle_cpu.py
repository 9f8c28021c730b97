#!/usr/bin/env python3
"""What a screen at rest costs: starts Ritmora under its own Xvfb (1920x1080) with a fresh
home, as a new learner (the welcome, with its falling Morse) or as an onboarded one (the trail
map), lets it settle, then samples over a stretch (20 s by default) the CPU time of the whole
process (utime + stime of /proc/PID/stat, every thread) and its threads' wake-ups (voluntary
and involuntary context switches of /proc/PID/task/*/status). The same figures as `pidstat -u
-w -p PID`, read from the same place.

    python3 bench/startup/screen_idle_cpu.py [--screen welcome|trail] [--seconds 20]
"""

import argparse
import glob
import os
import shutil
import subprocess
import sys
import time

from isolated_run import environment, fresh_home, start_xvfb

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, os.pardir, os.pardir))
TICKS = os.sysconf("SC_CLK_TCK")


def sample(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    cpu = (int(fields[11]) + int(fields[12])) / TICKS  # utime, stime
    switches = 0
    for status in glob.glob(f"/proc/{pid}/task/*/status"):
        try:
            with open(status) as f:
                for line in f:
                    if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                        switches += int(line.split()[1])
        except FileNotFoundError:
            pass  # a thread that ended meanwhile
    return cpu, switches, len(glob.glob(f"/proc/{pid}/task/*"))


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--ritmora", default=os.path.join(ROOT, "build", "src", "app", "ritmora"))
    parser.add_argument("--screen", choices=["welcome", "trail"], default="welcome")
    parser.add_argument("--seconds", type=float, default=20)
    parser.add_argument("--settle", type=float, default=5, help="seconds before sampling")
    args = parser.parse_args()

    xvfb, display = start_xvfb()
    home = fresh_home(args.screen == "trail", prefix="ritmora-idle-")
    child = None
    try:
        child = subprocess.Popen([os.path.abspath(args.ritmora)], env=environment(display, home),
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(args.settle)
        if child.poll() is not None:
            raise RuntimeError(f"Ritmora ended early with status {child.returncode}")
        cpu0, switches0, _ = sample(child.pid)
        time.sleep(args.seconds)
        cpu1, switches1, threads = sample(child.pid)
    finally:
        if child and child.poll() is None:
            child.terminate()
            child.wait()
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(home, ignore_errors=True)
    print(f"{args.screen} at rest, {args.seconds:.0f} s after {args.settle:.0f} s: "
          f"{100 * (cpu1 - cpu0) / args.seconds:.2f} % of a core, "
          f"{(switches1 - switches0) / args.seconds:.0f} wake-ups a second, {threads} threads")
    return 0


if __name__ == "__main__":
    sys.exit(main())
