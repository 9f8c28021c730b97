#!/usr/bin/env python3
"""Peak resident memory of ritmora-cw against the length of its text.

Renders random five-letter groups (fixed seed) of 1 000, 100 000 and 10 000 000 characters
from standard input at 200 wpm and 8000 Hz, the fastest settings, into /dev/null, and prints
each run's peak resident set size, as GNU time (/usr/bin/time) reads it from the kernel for
its child. (Measured from this script's own child, the figure would include the copy of this
interpreter, text and all, that the child was before it started ritmora-cw.) Flat memory
means the three figures agree within a few MB. The 10 MB text makes about 9.6 GB of audio
(an RF64 file) and takes a few minutes.

Usage: python3 bench/audio/export_memory.py [build-dir] [characters ...]
"""

import os
import random
import string
import subprocess
import sys
import tempfile
import time


def text_of(characters: int) -> bytes:
    rng = random.Random(2026)
    groups = []
    length = 0
    while length < characters:
        group = "".join(rng.choice(string.ascii_uppercase) for _ in range(5))
        groups.append(group)
        length += len(group) + 1
    return " ".join(groups)[:characters].encode()


def main() -> None:
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    sizes = [int(a) for a in sys.argv[2:]] or [1_000, 100_000, 10_000_000]
    cw = os.path.join(os.path.realpath(build), "src", "audio", "ritmora-cw")
    with tempfile.TemporaryDirectory() as work:
        for characters in sizes:
            path = os.path.join(work, "text.txt")
            with open(path, "wb") as f:
                f.write(text_of(characters))
            report = os.path.join(work, "time.txt")
            with open(path, "rb") as text:
                started = time.monotonic()
                status = subprocess.call(
                    ["/usr/bin/time", "-f", "%M", "-o", report,
                     cw, "--wpm", "200", "--rate", "8000", "-o", "/dev/null"], stdin=text)
                seconds = time.monotonic() - started
            if status != 0:
                sys.exit(f"ritmora-cw failed on {characters} characters (status {status})")
            with open(report) as f:
                kib = int(f.read().split()[-1])
            print(f"{characters:>11,} characters: peak RSS {kib / 1024:6.1f} MiB ({seconds:.1f} s)")


if __name__ == "__main__":
    main()
