"""What each measured run of the program gets to itself: an X server and a home.

Shared by the start-up comparison and the idle-screen measurement, so both run the program the
same way.
"""

import json
import os
import sqlite3
import subprocess
import tempfile


def start_xvfb():
    """An Xvfb at 1920x1080 on a free display; returns the process and the display name."""
    # -br: a plain black root. A window shows what lies beneath it until it is drawn, and the
    # default patterned root would count as painted.
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                             "1920x1080x24", "-br", "-nolisten", "tcp"], pass_fds=[write_end],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        number = pipe.readline().strip()
    if not number:
        xvfb.kill()
        raise RuntimeError("Xvfb did not start")
    return xvfb, ":" + number


def fresh_home(onboarded, prefix="ritmora-run-"):
    """A home of its own; an onboarded learner's record is seeded as the program stores it."""
    home = tempfile.mkdtemp(prefix=prefix)
    if onboarded:
        folder = os.path.join(home, "data", "Ritmora")
        os.makedirs(folder)
        with sqlite3.connect(os.path.join(folder, "ritmora.sqlite3")) as db:
            db.execute("CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value TEXT)")
            db.execute("INSERT INTO kv(key, value) VALUES (?, ?)",
                       ("cw.settings.v1", json.dumps({"onboarded": True, "name": "Olavo"})))
    return home


def environment(display, home, extra=None):
    """The environment of a run on `display` with everything it writes under `home`."""
    return dict(os.environ, **(extra or {}), DISPLAY=display, QT_QPA_PLATFORM="xcb", HOME=home,
                XDG_DATA_HOME=os.path.join(home, "data"),
                XDG_CONFIG_HOME=os.path.join(home, "config"),
                XDG_CACHE_HOME=os.path.join(home, "cache"), XDG_RUNTIME_DIR=home, TMPDIR=home)
