#!/usr/bin/env python3
"""The paddle keys in the real program: starts its own Xvfb, runs ritmora on it, sends real key
events through XTest (xtest_keys) and reads what the program reports on its standard output.

Checks, with the welcome done and the default keys: holding the dit key and then the dah key
presses and releases those paddles and makes the keyer send dits, then dahs. Then, started
again over saved settings that bind ShiftLeft alone to the dit and Enter to the dah:
ShiftLeft keys dits, Enter keys dahs rather than pressing a default button, and A keys nothing.
The settings are written into the program's database before each start, so that what the
screens show (a text field with the focus, say) does not change what the keys do.
"""

import argparse
import os
import json
import queue
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xsession import start_xvfb  # noqa: E402

# XKB key codes (evdev + 8).
KEY_A, KEY_C, ENTER, SHIFT_LEFT = 38, 54, 36, 50


class Program:
    def __init__(self, args, env):
        self.proc = subprocess.Popen(args, env=env, stdout=subprocess.PIPE,
                                     stderr=subprocess.PIPE, text=True)
        self.lines = []
        self.fresh = queue.Queue()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.proc.stdout:
            self.fresh.put(line.rstrip("\n"))

    def drain(self, settle=0.4):
        """Collects the lines printed until none has come for `settle` seconds."""
        new = []
        while True:
            try:
                new.append(self.fresh.get(timeout=settle))
            except queue.Empty:
                break
        self.lines += new
        return new

    def wait_for(self, wanted, timeout):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            try:
                line = self.fresh.get(timeout=0.1)
            except queue.Empty:
                if self.proc.poll() is not None:
                    break
                continue
            self.lines.append(line)
            if line == wanted:
                return True
        return False

    def stop(self):
        if self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        return self.proc.stderr.read()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--ritmora", required=True)
    parser.add_argument("--xtest", required=True)
    parser.add_argument("--screenshot")
    args = parser.parse_args()

    xvfb, display = start_xvfb()
    home = tempfile.mkdtemp(prefix="ritmora-e2e-")
    failures = []
    lines = []
    errors = ""
    program = None
    try:
        env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", HOME=home,
                   XDG_DATA_HOME=os.path.join(home, "data"),
                   XDG_CONFIG_HOME=os.path.join(home, "config"),
                   XDG_RUNTIME_DIR=home, TMPDIR=home)
        options = ["--print-paddle-events", "--print-keyer-events"]

        def start():
            started = Program([args.ritmora] + options, env)
            if not started.wait_for("ready", 30):
                raise RuntimeError("the program did not show its window")
            time.sleep(0.5)  # let the window take the focus
            return started

        def keys(*commands):
            subprocess.run([args.xtest] + [str(c) for c in commands], env=env, check=True)
            return program.drain()

        def expect(name, got, wanted):
            if got != wanted:
                failures.append(f"{name}: got {got}, expected {wanted}")

        def paddle_lines(lines):
            return [l for l in lines if l.startswith("paddle ")]

        def elements(lines):
            return "".join(l[-1] for l in lines if l.startswith("keyer element "))

        def expect_elements(name, lines, element):
            sent = elements(lines)
            if len(sent) < 2 or set(sent) != {element}:
                failures.append(f"{name} sent {sent!r}")

        database = os.path.join(home, "data", "Ritmora", "ritmora.sqlite3")

        def save_settings(record):
            os.makedirs(os.path.dirname(database), exist_ok=True)
            with sqlite3.connect(database) as db:
                db.execute("CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value TEXT)")
                db.execute("INSERT OR REPLACE INTO kv(key, value) VALUES (?, ?)",
                           ("cw.settings.v1", json.dumps(record)))

        # The default dit key (A), then the dah key (C).
        save_settings({"onboarded": True})
        program = start()
        dits = keys("down", KEY_A, "sleep", 700, "up", KEY_A)
        dahs = keys("down", KEY_C, "sleep", 900, "up", KEY_C)
        expect("dit key", paddle_lines(dits), ["paddle . down", "paddle . up"])
        expect("dah key", paddle_lines(dahs), ["paddle - down", "paddle - up"])
        expect_elements("holding the dit key", dits, ".")
        expect_elements("holding the dah key", dahs, "-")
        errors += program.stop()
        lines += program.lines
        program = None

        # ShiftLeft alone keys the dit, Enter the dah.
        save_settings({"onboarded": True, "dotKey": "ShiftLeft", "dashKey": "Enter"})
        program = start()
        shift = keys("down", SHIFT_LEFT, "sleep", 500, "up", SHIFT_LEFT)
        expect("ShiftLeft alone", paddle_lines(shift), ["paddle . down", "paddle . up"])
        expect_elements("holding ShiftLeft", shift, ".")
        enter = keys("down", ENTER, "sleep", 700, "up", ENTER)
        expect("Enter as the dah", paddle_lines(enter), ["paddle - down", "paddle - up"])
        expect_elements("holding Enter", enter, "-")
        expect("A is no longer bound", paddle_lines(keys("tap", KEY_A)), [])

        if args.screenshot and shutil.which("import"):
            subprocess.run(["import", "-display", display, "-window", "root", args.screenshot],
                           check=False)
    finally:
        if program:
            errors += program.stop()
            lines += program.lines
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(home, ignore_errors=True)

    print("\n".join(lines))
    if failures:
        print("\n".join(["FAILED:"] + failures + ["program errors:", errors]), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
