"""What the end-to-end scripts share: an Xvfb of their own and a fresh learner's folders."""

import os
import shutil
import socket
import subprocess
import tempfile
import time


def start_xvfb(size="1600x1000", attempts=3):
    """Starts Xvfb on a display it picks itself (it writes the number to a pipe) and returns
    the process and the display name. Key auto-repeat is off, so a held key is one press.

    A display is only handed out once a client can connect to it; one that cannot be reached
    is stopped and another started, so a test never fails on the machine's X set-up. The
    server's own messages are kept (`xvfb_report`) for when a display is lost later."""
    failures = []
    for _ in range(attempts):
        messages = tempfile.TemporaryFile(mode="w+", encoding="utf-8", errors="replace")
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                                 f"{size}x24", "-nolisten", "tcp", "-ardelay", "60000"],
                                pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=messages)
        xvfb.messages = messages
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        display = ":" + number
        if number and display_accepts(xvfb, display):
            return xvfb, display
        failures.append(xvfb_report(xvfb, display if number else "no display"))
        stop(xvfb)
        messages.close()
    raise RuntimeError("Xvfb did not start: " + " | ".join(failures))


def display_accepts(xvfb, display, timeout=5.0):
    """Whether the server is running and a client can connect to its local socket, tried as
    libxcb tries it: the abstract name first, then the file."""
    path = f"/tmp/.X11-unix/X{display.lstrip(':')}"
    deadline = time.monotonic() + timeout
    while xvfb.poll() is None:
        for address in ("\0" + path, path):
            with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as client:
                try:
                    client.connect(address)
                    return True
                except OSError:
                    pass
        if time.monotonic() >= deadline:
            return False
        time.sleep(0.1)
    return False


def xvfb_report(xvfb, display):
    """One line on a display's server for a failure report: whether it still runs, whether
    it takes connections and what it printed."""
    if xvfb.poll() is None:
        state = "running, " + ("connectable" if display_accepts(xvfb, display, 0) else
                               "not connectable")
    else:
        state = f"ended with status {xvfb.returncode}"
    said = ""
    messages = getattr(xvfb, "messages", None)
    if messages is not None and not messages.closed:
        messages.flush()
        messages.seek(0)
        said = " ".join(messages.read().split())[-600:]
    return f"Xvfb on {display}: {state}" + (f"; it said: {said}" if said else "")


def stop(process, grace=5):
    """Ends a child: politely first, then for good."""
    if process is None or process.poll() is not None:
        return
    process.terminate()
    try:
        process.wait(timeout=grace)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


class FreshHome:
    """A temporary home for one run of the program: its data, settings, runtime and temporary
    folders all live inside and go away with it, so every run starts as a new learner and
    leaves nothing behind (not even the local socket of the one-running-copy guard)."""

    def __init__(self, prefix="ritmora-e2e-"):
        self.path = tempfile.mkdtemp(prefix=prefix)

    def environment(self, display, **extra):
        env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", HOME=self.path,
                   XDG_DATA_HOME=os.path.join(self.path, "data"),
                   XDG_CONFIG_HOME=os.path.join(self.path, "config"),
                   XDG_CACHE_HOME=os.path.join(self.path, "cache"),
                   XDG_RUNTIME_DIR=self.path, TMPDIR=self.path)
        env.update(extra)
        return env

    def remove(self):
        shutil.rmtree(self.path, ignore_errors=True)
