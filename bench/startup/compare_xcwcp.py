#!/usr/bin/env python3
"""Start-up of Ritmora side by side with Debian's xcwcp (another Qt Morse trainer), measured
the same way for both, each run under an Xvfb of its own at 1920x1080 and with a home of its
own (Ritmora's holding an onboarded learner, who starts on the trail map, or nothing with
--learner new, who starts on the welcome): launch to the window mapped and to its
first painted frame (seen from outside by the first_paint helper, through XDamage), the
thread count at that frame, and the peak resident memory once each program has run for a
fixed settle time after it and is ended with SIGTERM. The runs alternate, Ritmora then
xcwcp, after one warm-up run of each. Ritmora's own --quit-after-first-frame report is timed
in a few extra runs among them, as a cross-check of the outside method.

Installs what only this measurement needs (xcwcp, the XDamage headers) with apt-get when it
is missing, and builds the helper into the build folder.
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys

from isolated_run import environment, fresh_home, start_xvfb

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, os.pardir, os.pardir))
PACKAGES = ["xcwcp", "xvfb", "g++", "libx11-dev", "libxdamage-dev"]


def ensure_packages():
    missing = [p for p in PACKAGES if subprocess.run(
        ["dpkg-query", "-W", "-f=${Status}", p], capture_output=True, text=True
    ).stdout != "install ok installed"]
    if not missing:
        return
    sudo = [] if os.geteuid() == 0 else ["sudo"]
    print(f"installing {' '.join(missing)}", file=sys.stderr)
    subprocess.run(sudo + ["apt-get", "update"], check=True, stdout=subprocess.DEVNULL)
    subprocess.run(sudo + ["apt-get", "install", "-y", "--no-install-recommends"] + missing,
                   check=True, stdout=subprocess.DEVNULL,
                   env=dict(os.environ, DEBIAN_FRONTEND="noninteractive"))


def build_helper(build_dir):
    source = os.path.join(HERE, "first_paint.cpp")
    target = os.path.join(build_dir, "bench", "startup", "first_paint")
    if os.path.exists(target) and os.path.getmtime(target) >= os.path.getmtime(source):
        return target
    os.makedirs(os.path.dirname(target), exist_ok=True)
    subprocess.run(["c++", "-std=c++20", "-O2", "-Wall", "-Wextra", "-Wpedantic", source,
                    "-lX11", "-lXdamage", "-o", target], check=True)
    return target


def measure(helper, command, settle_ms, onboarded):
    """One run: its own X server and its own home, both gone afterwards."""
    xvfb, display = start_xvfb()
    home = fresh_home(onboarded, prefix="ritmora-startup-")
    env = environment(display, home)
    try:
        result = subprocess.run([helper, "--settle-ms", str(settle_ms), "--"] + command, env=env,
                                capture_output=True, text=True, timeout=120)
    finally:
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(home, ignore_errors=True)
    text = result.stdout.strip()
    fields, _, line = text.partition(" line=")
    values = dict(pair.split("=", 1) for pair in fields.split())
    if result.returncode != 0 or float(values.get("painted_ms", -1)) < 0:
        raise RuntimeError(f"{command[0]}: no painted frame seen ({text or result.stderr})")
    return {
        "mapped": float(values["mapped_ms"]),
        "painted": float(values["painted_ms"]),
        "threads": int(values["threads"]),
        "memory": int(values["maxrss_kib"]) / 1024.0,
        "size": values["size"],
        "line": float(values["line_ms"]),
        "said": line,
    }


def summary(values):
    return statistics.median(values), min(values), max(values)


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--ritmora", default=os.path.join(ROOT, "build", "src", "app", "ritmora"))
    parser.add_argument("--build-dir", default=os.path.join(ROOT, "build"))
    parser.add_argument("--runs", type=int, default=10, help="runs of each program")
    parser.add_argument("--settle-ms", type=int, default=2000,
                        help="how long each program runs after its first frame")
    parser.add_argument("--cross-check-runs", type=int, default=5)
    parser.add_argument("--learner", choices=["onboarded", "new"], default="onboarded",
                        help="Ritmora's learner: onboarded (the trail map) or new (the welcome)")
    args = parser.parse_args()

    ensure_packages()
    helper = build_helper(args.build_dir)
    programs = {
        "Ritmora": [os.path.abspath(args.ritmora)],
        "xcwcp": [shutil.which("xcwcp") or "/usr/bin/xcwcp", "-s", "null"],
    }

    onboarded = args.learner == "onboarded"
    results = {name: [] for name in programs}
    cross = []
    for command in programs.values():
        measure(helper, command, 200, onboarded)  # warm the file cache
    # The cross-check runs are spread among the others, so a change in the machine's load
    # during the measurement touches all three alike.
    for run in range(args.runs):
        for name, command in programs.items():
            results[name].append(measure(helper, command, args.settle_ms, onboarded))
        if run < args.cross_check_runs:
            cross.append(measure(helper, programs["Ritmora"] + ["--quit-after-first-frame"],
                                 args.settle_ms, onboarded))

    load = os.getloadavg()
    print(f"Ritmora's learner: {args.learner}; a fresh Xvfb and home for every run")
    print(f"Xvfb 1920x1080, {args.runs} alternating runs each, settle {args.settle_ms} ms, "
          f"{os.cpu_count()} CPUs, load {load[0]:.1f} {load[1]:.1f} {load[2]:.1f}")
    print("window size: " + ", ".join(f"{name} {runs[0]['size']}"
                                      for name, runs in results.items()))
    rows = [("launch to window mapped (ms)", "mapped", "{:.0f}"),
            ("launch to first painted frame (ms)", "painted", "{:.0f}"),
            ("threads at first frame", "threads", "{:.0f}"),
            ("peak resident memory (MiB)", "memory", "{:.1f}")]
    header = f"{'':36}{'Ritmora median (min-max)':>28}{'xcwcp median (min-max)':>28}{'ratio':>8}"
    print(header)
    print("-" * len(header))
    for title, key, form in rows:
        cells = []
        medians = []
        for name in programs:
            median, low, high = summary([r[key] for r in results[name]])
            medians.append(median)
            cells.append(f"{form.format(median)} ({form.format(low)}-{form.format(high)})")
        ratio = medians[0] / medians[1] if medians[1] else float("nan")
        print(f"{title:36}{cells[0]:>28}{cells[1]:>28}{ratio:>7.2f}x")

    if cross:
        outside = [r["painted"] for r in cross]
        inside = [r["line"] for r in cross if r["said"] == "first-frame"]
        if len(inside) != len(cross):
            print("cross-check: Ritmora did not always report its first frame")
            return 1
        gaps = [i - o for i, o in zip(inside, outside)]
        print(f"cross-check over {len(cross)} runs of ritmora --quit-after-first-frame: "
              f"painted seen from outside at median {statistics.median(outside):.0f} ms, "
              f"\"first-frame\" printed at median {statistics.median(inside):.0f} ms "
              f"(printed minus seen: median {statistics.median(gaps):+.0f} ms, "
              f"range {min(gaps):+.0f} to {max(gaps):+.0f})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
