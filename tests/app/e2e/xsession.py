"""What the end-to-end scripts share: an Xvfb of their own and a fresh learner's folders."""

import os
import shutil
import subprocess
import tempfile


def start_xvfb(size="1600x1000"):
    """Starts Xvfb on a display it picks itself (it writes the number to a pipe) and returns
    the process and the display name. Key auto-repeat is off, so a held key is one press."""
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{size}x24",
                             "-nolisten", "tcp", "-ardelay", "60000"], pass_fds=[write_end],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        number = pipe.readline().strip()
    if not number:
        xvfb.kill()
        raise RuntimeError("Xvfb did not start")
    return xvfb, ":" + number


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
