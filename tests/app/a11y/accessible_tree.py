#!/usr/bin/python3
"""The running program's accessible tree, as a screen reader reads it over AT-SPI.

Starts a private D-Bus session (it runs itself again under dbus-run-session), its own Xvfb, the
accessibility bus and the program with Qt's accessibility on, then dumps every node's role,
name and states, and optionally checks expectations. Run it with the system Python, which has
python3-pyatspi:

    /usr/bin/python3 tests/app/a11y/accessible_tree.py --program build/src/app/ritmora
    /usr/bin/python3 tests/app/a11y/accessible_tree.py --program build/src/app/ritmora \\
        --xtest build/tests/app/xtest_keys --expect tests/app/a11y/trail_map.json

An expectation file is a JSON object:

    {
      "seed": {"cw.settings.v1": {"onboarded": true}},   records in the learner's database
                                                   before the program starts
      "args": ["--ask-survey"],                    more options for the program
      "steps": [                                   run in order before the final check
        {"press": "Tab", "times": 2},              keys through XTest: names ("Shift+Tab",
                                                   "Return", "a", "F1") or XKB codes ("23")
        {"press": "Tab", "until_focus": {"role": "push button", "name": "OK"}, "at_most": 30},
                                                   one press at a time until that has the focus;
                                                   the next press once the focus has moved on
                                                   and stays there, or after 0.6 s; the count
                                                   is printed ("keys: Tab x3 to ...")
        {"keys": ["down", 50, "sleep", 100, "up", 50]},   raw xtest_keys commands
        {"wait_for_text": "Texto", "timeout": 10}, a showing node named or holding this text
        {"wait_for_focus": {"role": "text", "name": "Texto livre"}},   until that has the focus
        {"wait_for": { ...the same keys as "check" }},   until all of them hold
        {"sleep": 0.5},
        {"screenshot": "screen.png"},              the whole screen, into --screenshots
        {"do_action": "Press", "on": {"role": "push button", "name": "Ajustes"}},
                                                   an action of the first showing node like
                                                   that ("Press", "Toggle", "Increase",
                                                   "Decrease", "SetFocus"), as a screen
                                                   reader or switch access does it
        {"wait_for_stored": "cw.settings.v1", "holds": {"toneHz": 610}},
                                                   until that record of the database holds
                                                   those fields (what an action changed)
        {"check": { ...the same keys as below... }}        a check at this point
      ],
      "require_texts": ["Ritmora"],                showing nodes whose name or text is this
      "require_descriptions": ["Tecla do ponto"],  showing nodes whose description is this
      "absent_texts": ["Pular teste"],             no showing node has this name or text
      "require_nodes": [{"role": "push button", "name": "A — trocar", "states": ["focused"]}],
                                                   (a node may also name its "description",
                                                   and "not_states" it must not have)
      "named_controls": true,                      every showing focusable or actionable node
                                                   has a name and a role a reader can say
      "laid_out": true                             no showing control overlaps another or
    }                                              leaves the window (also a step:
                                                   {"check_layout": true})

The "check" steps and the final check also fail on a showing panel or group without a name.

Texts are compared with white space collapsed; {"contains": "..."} in place of a text matches
part of it. A wait reads only as much of the tree as it needs, each time it looks: the focus is
looked for inside showing nodes (unless the node it waits for has "showing": false), a text up
to the first node that has it; the "check" steps, the final check and the dump read it all.
A run fails, too, when the program prints a QML warning (a line naming a .qml file and line,
a TypeError, a binding loop and the like).
Exit status: 0 when every expectation holds, 1 with the list of what is missing, 2 when the
program or the accessibility bus could not be started.
"""

import argparse
import json
import os
import re
import shutil
import sqlite3
import subprocess
import sys
import time
from collections.abc import Mapping

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.join(HERE, os.pardir, "e2e"))
from xsession import (FreshHome, display_accepts, start_xvfb, stop,  # noqa: E402
                      xvfb_report)

SESSION_MARK = "RITMORA_A11Y_SESSION"
# A private session ends with this when its display was lost (it is started again once).
DISPLAY_LOST_STATUS = 3
SYSTEM_PYTHON = "/usr/bin/python3"
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"

# What the QML engine prints when the interface has a fault: a warning naming a .qml file and
# line, or one of the errors that name none.
QML_WARNING = re.compile(r"\.qml:\d+|\b(TypeError|ReferenceError|SyntaxError|RangeError)\b|"
                         r"Binding loop|QML \w+:|QQml\w+:|Cannot assign|Unable to assign|"
                         r"is not defined|of null|of undefined")

# Roles a screen reader cannot tell the learner anything about.
UNSAYABLE_ROLES = {"unknown", "filler", "invalid", "redundant object"}

# XKB key codes (evdev + 8) of the keys a step can name.
KEY_CODES = {
    "Escape": 9, "BackSpace": 22, "Tab": 23, "Return": 36, "Enter": 36, "space": 65,
    "Shift": 50, "Shift_L": 50, "Shift_R": 62, "Control": 37, "Control_L": 37,
    "Control_R": 105, "Alt": 64, "Alt_L": 64, "Super": 133,
    "Home": 110, "Up": 111, "Page_Up": 112, "Left": 113, "Right": 114, "End": 115,
    "Down": 116, "Page_Down": 117, "Insert": 118, "Delete": 119,
    **{f"F{n}": 66 + n for n in range(1, 11)}, "F11": 95, "F12": 96,
    **{str(n): 9 + n for n in range(1, 10)}, "0": 19,
    **{letter: code for letter, code in zip(
        "qwertyuiop", range(24, 34))},
    **{letter: code for letter, code in zip("asdfghjkl", range(38, 47))},
    **{letter: code for letter, code in zip("zxcvbnm", range(52, 59))},
}


class SetupError(Exception):
    """The program, the display or the accessibility bus could not be brought up."""


class DisplayLost(SetupError):
    """The program ended at start because its X display stopped taking connections."""


def collapse(text):
    return " ".join((text or "").split())


# --- Reading the tree -------------------------------------------------------------------------

def _role(pyatspi, accessible):
    return accessible.getRoleName()


def _name(pyatspi, accessible):
    return accessible.name or ""


def _states(pyatspi, accessible):
    return sorted(pyatspi.stateToString(s) for s in accessible.getState().getStates())


def _description(pyatspi, accessible):
    return accessible.description or ""


def _text(pyatspi, accessible):
    return accessible.queryText().getText(0, -1)


def _actions(pyatspi, accessible):
    action = accessible.queryAction()
    return [action.getName(i) for i in range(action.nActions)]


def _children(pyatspi, accessible):
    children = [accessible.getChildAtIndex(i) for i in range(accessible.childCount)]
    return [LiveNode(pyatspi, child) for child in children if child]


# What a node holds, in the order a dump shows it: how to read each thing, and what a node
# that lacks it (or has vanished) reads as.
FIELDS = {"role": (_role, ""), "name": (_name, ""), "states": (_states, []),
          "description": (_description, ""), "text": (_text, ""), "actions": (_actions, []),
          "children": (_children, [])}


class LiveNode(Mapping):
    """A node of the program's accessible tree that reads itself over AT-SPI only as far as it
    is looked at, each thing once (several D-Bus round trips a node): a wait that finds what
    it waits for near the top has not read the rest of the tree. It holds what `read_node`
    gives, under the same keys: "role", "name", "states" and "children" always, "description"
    when it is not empty, "text" with the Text interface, "actions" with the Action one. A
    node that vanishes while being read reads from then on as an empty hidden node without
    children, which no check counts: `read_node` leaves such a node out."""

    def __init__(self, pyatspi, accessible):
        self._pyatspi = pyatspi
        self._accessible = accessible
        self._values = {}
        self._interfaces = None
        self.gone = False

    @property
    def path(self):
        """The node's object path on the accessibility bus: which node it is."""
        return self._accessible.path

    def again(self):
        """The same node, to be read afresh."""
        self._accessible.clear_cache()
        return LiveNode(self._pyatspi, self._accessible)

    def _read(self, key):
        if key not in self._values:
            read, empty = FIELDS[key]
            if self.gone:
                return empty
            try:
                self._values[key] = read(self._pyatspi, self._accessible)
            except Exception:  # noqa: BLE001 - AT-SPI raises several kinds for a vanished node
                self.gone = True
                self._values.clear()
                return empty
        return self._values[key]

    def _has(self, key):
        if key == "description":
            return bool(self._read("description"))
        if key in ("text", "actions"):
            if self._interfaces is None:
                try:
                    self._interfaces = set(self._accessible.get_interfaces())
                except Exception:  # noqa: BLE001 - a node that went away
                    self.gone = True
                    self._values.clear()
            return not self.gone and ("Text" if key == "text" else "Action") in self._interfaces
        return key in FIELDS

    def __getitem__(self, key):
        if not self._has(key):
            raise KeyError(key)
        return self._read(key)

    def __contains__(self, key):
        return self._has(key)

    def __iter__(self):
        return iter([key for key in FIELDS if self._has(key)])

    def __len__(self):
        return sum(1 for _ in self)

    def act(self, name):
        """Runs the node's action called `name` (compared without case); what went wrong,
        or None when the node took it."""
        try:
            action = self._accessible.queryAction()
            names = [action.getName(i) for i in range(action.nActions)]
        except Exception:  # noqa: BLE001 - no Action interface, or a node that went away
            return "it offers no actions"
        for i, offered in enumerate(names):
            if offered.lower() == name.lower():
                return None if action.doAction(i) else f"it refused {name!r}"
        return f"it offers no {name!r} action, only {', '.join(names) or 'none'}"

    def materialize(self):
        """The node and everything under it as plain data; None when it vanished while being
        read (its own things or its list of children)."""
        node = {key: self._read(key) for key in list(self)}
        if self.gone:
            return None
        node["children"] = [c for c in (child.materialize() for child in node["children"])
                            if c is not None]
        return node


def read_node(pyatspi, accessible):
    """One node and its children as plain data; None when it vanished while being read."""
    return LiveNode(pyatspi, accessible).materialize()


def walk(node, depth=0, hidden=True):
    """Every node with its depth, in tree order; with hidden=False without what the nodes
    below the top one that are not showing hold."""
    yield node, depth
    if hidden or depth == 0 or showing(node):
        for child in node["children"]:
            yield from walk(child, depth + 1, hidden)


def showing(node):
    return "showing" in node["states"]


def as_text(tree):
    lines = []
    for node, depth in walk(tree):
        line = f"{'  ' * depth}{node['role']} {json.dumps(node['name'], ensure_ascii=False)}"
        line += f" [{', '.join(node['states'])}]"
        if node.get("text"):
            line += f" text={json.dumps(node['text'], ensure_ascii=False)}"
        if node.get("description"):
            line += f" description={json.dumps(node['description'], ensure_ascii=False)}"
        if node.get("actions"):
            line += f" actions={','.join(node['actions'])}"
        lines.append(line)
    return "\n".join(lines) + "\n"


# --- Checking ---------------------------------------------------------------------------------

def text_matches(wanted, value):
    if isinstance(wanted, dict):
        return collapse(wanted["contains"]) in collapse(value)
    return collapse(wanted) == collapse(value)


def describe(wanted):
    return json.dumps(wanted, ensure_ascii=False)


def has_text(tree, wanted):
    return any(showing(node) and (text_matches(wanted, node["name"]) or
                                  text_matches(wanted, node.get("text", "")))
               for node, _ in walk(tree))


def node_matches(node, wanted):
    if wanted.get("showing", True) and not showing(node):
        return False
    if "role" in wanted and node["role"] != wanted["role"]:
        return False
    if "name" in wanted and not text_matches(wanted["name"], node["name"]):
        return False
    if "description" in wanted and not text_matches(wanted["description"],
                                                    node.get("description", "")):
        return False
    if any(state in node["states"] for state in wanted.get("not_states", [])):
        return False
    return all(state in node["states"] for state in wanted.get("states", []))


def find_node(tree, wanted):
    return next((node for node, _ in walk(tree) if node_matches(node, wanted)), None)


def focused(tree, hidden=False):
    """The focused nodes, in tree order; not those inside hidden nodes unless hidden=True."""
    return (node for node, _ in walk(tree, hidden=hidden) if "focused" in node["states"])


def focus_like(wanted):
    """A node expectation for the focus: `wanted` with the focused state."""
    wanted = dict(wanted)
    wanted["states"] = sorted(set(wanted.get("states", [])) | {"focused"})
    return wanted


def unnamed_controls(tree):
    """Showing nodes a learner can reach or act on that a screen reader cannot announce."""
    problems = []
    for node, _ in walk(tree):
        if not showing(node):
            continue
        focusable = "focusable" in node["states"]
        actionable = bool(node.get("actions"))
        if not (focusable or actionable):
            continue
        what = []
        if not collapse(node["name"]):
            what.append("no name")
        if node["role"] in UNSAYABLE_ROLES:
            what.append(f"role {node['role']!r}")
        if what:
            hint = node.get("description") or node.get("text") or ""
            problems.append(f"{node['role']} {describe(node['name'])} "
                            f"({'focusable' if focusable else 'actionable'}) has "
                            f"{' and '.join(what)}" +
                            (f"; its description says {describe(hint)}" if hint else ""))
    return problems


# Roles of nodes that hold others: a reader announces the name on entering one, so an unnamed
# one is a silent step into the tree.
CONTAINER_ROLES = {"panel", "grouping"}


def unnamed_panels(tree):
    """Showing panels and groups without a name."""
    problems = []
    for node, _ in walk(tree):
        if showing(node) and node["role"] in CONTAINER_ROLES and not collapse(node["name"]):
            inside = [collapse(child["name"]) for child in node["children"]
                      if collapse(child["name"])]
            problems.append(f"a showing {node['role']} has no name" +
                            (f"; it holds {', '.join(map(describe, inside[:3]))}"
                             if inside else ""))
    return problems


def check(tree, expectations):
    problems = []
    for wanted in expectations.get("require_texts", []):
        if not has_text(tree, wanted):
            problems.append(f"no showing node has the text {describe(wanted)}")
    for wanted in expectations.get("require_descriptions", []):
        if not any(showing(node) and text_matches(wanted, node.get("description", ""))
                   for node, _ in walk(tree)):
            problems.append(f"no showing node has the description {describe(wanted)}")
    for unwanted in expectations.get("absent_texts", []):
        if has_text(tree, unwanted):
            problems.append(f"a showing node still has the text {describe(unwanted)}")
    for wanted in expectations.get("require_nodes", []):
        if find_node(tree, wanted) is None:
            problems.append(f"no node matches {describe(wanted)}")
    if expectations.get("named_controls"):
        problems += unnamed_controls(tree)
    return problems


def qml_warnings(output):
    """The lines of the program's output that are QML warnings."""
    return [line for line in output.splitlines() if QML_WARNING.search(line)]


# Roles of controls that lie over others by design: a scroll bar over the edge of what it moves.
OVERLAYING_ROLES = {"scroll bar", "frame", "window", "application"}


def _extents(pyatspi, accessible):
    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (box.x, box.y, box.width, box.height)


def laid_out_controls(root):
    """The showing controls (focusable or actionable nodes) under a LiveNode, each as
    (node, extents, the paths of its ancestors, the path of the dialog it is in or None),
    the window's extents and those of the
    showing vertical scroll bars; extents are (x, y, width, height) on the screen, read only
    for these nodes."""
    found, window, bars = [], None, []

    def visit(node, ancestors, dialog=None):
        nonlocal window
        if node.gone:
            return
        role = node["role"]
        if role == "scroll bar" and showing(node):
            try:
                box = _extents(node._pyatspi, node._accessible)
                if box[3] > box[2] and ancestors:
                    bars.append((box, ancestors[-1], len(ancestors)))
            except Exception:  # noqa: BLE001 - a bar that went away
                pass
        if role == "frame" and window is None and showing(node):
            try:
                window = _extents(node._pyatspi, node._accessible)
            except Exception:  # noqa: BLE001 - a window that went away
                return
        is_control = ("focusable" in node["states"] or bool(node.get("actions")))
        if ancestors and showing(node) and is_control and role not in OVERLAYING_ROLES:
            try:
                box = _extents(node._pyatspi, node._accessible)
            except Exception:  # noqa: BLE001 - a node that went away
                box = None
            if box and box[2] > 0 and box[3] > 0:
                found.append((node, box, set(ancestors), dialog))
        if not ancestors or showing(node):
            inner = node.path if role == "dialog" else dialog
            for child in node["children"]:
                visit(child, ancestors + [node.path], inner)

    visit(root, [])
    return found, window, bars


def clip_to_viewport(box, ancestors, bars):
    """A control's extents cut to the part of its scrolling view that shows: a view's
    vertical scroll bar runs down its edge over the view's whole height, and AT-SPI gives a
    control's whole extents even where the view clips it. A control is in the view of the
    innermost bar whose parent node holds it. None when nothing of it shows."""
    x, y, w, h = box
    views = [bar for bar in bars if bar[1] in ancestors]
    if not views:
        return box
    (_, by, _, bh), _, _ = max(views, key=lambda bar: bar[2])
    top, bottom = max(y, by), min(y + h, by + bh)
    return (x, top, w, bottom - top) if bottom - top > 1 else None


def layout_problems(root, slack=1):
    """Showing controls drawn over one another (neither inside the other in the tree, and
    not one in a dialog over the other) or
    outside the window's left, right and top edges; the bottom is left out, since a screen
    taller than the window scrolls. `slack` pixels of touching edges are allowed."""
    controls, window, bars = laid_out_controls(root)
    controls = [(node, clipped, up, dialog) for node, box, up, dialog in controls
                if (clipped := clip_to_viewport(box, up, bars)) is not None]
    problems = []

    def label(node, box):
        return f"{node['role']} {describe(node['name'])} at {box[0]},{box[1]} {box[2]}x{box[3]}"

    if window is not None:
        wx, wy, ww, _ = window
        for node, box, _, _ in controls:
            x, y, w, _ = box
            if x < wx - slack or x + w > wx + ww + slack or y < wy - slack:
                problems.append(f"{label(node, box)} leaves the window "
                                f"({ww} wide at {wx},{wy})")
    for i, (a, abox, aup, adialog) in enumerate(controls):
        for b, bbox, bup, bdialog in controls[i + 1:]:
            # A dialog lies over the screen by design; its own controls are still checked.
            if a.path in bup or b.path in aup or adialog != bdialog:
                continue
            across = min(abox[0] + abox[2], bbox[0] + bbox[2]) - max(abox[0], bbox[0])
            down = min(abox[1] + abox[3], bbox[1] + bbox[3]) - max(abox[1], bbox[1])
            if across > slack and down > slack:
                problems.append(f"{label(a, abox)} overlaps {label(b, bbox)}")
    return problems


def notes(tree):
    """What a reader may stumble over without failing the check: showing nodes with a name
    but a role it cannot say."""
    return [f"{node['role']} {describe(node['name'])} is showing with a role a screen reader "
            "cannot announce" for node, _ in walk(tree)
            if showing(node) and node["role"] in UNSAYABLE_ROLES]


# --- The session ------------------------------------------------------------------------------

class Session:
    """One learner's run of the program under its own display and accessibility bus. The
    program can be closed and started again over the same home, as a learner would."""

    def __init__(self, args, seed=None):
        self.args = args
        self.initial_records = seed or {}
        self.xvfb = self.launcher = self.program = None
        self.home = FreshHome(prefix="ritmora-a11y-")
        self.log = open(os.path.join(self.home.path, "program.log"), "w+", encoding="utf-8")

    def __enter__(self):
        self.xvfb, self.display = start_xvfb(self.args.screen)
        env = self.home.environment(self.display)
        # The accessibility bus is announced on the session bus as org.a11y.Bus.
        self.launcher = subprocess.Popen([BUS_LAUNCHER, "--launch-immediately"], env=env,
                                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for_bus_name("org.a11y.Bus", self.args.timeout)
        env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        self.env = env
        # Imported only now: the library finds the accessibility bus when it starts.
        import pyatspi
        self.pyatspi = pyatspi
        if self.initial_records:
            self.seed(self.initial_records)
        self.start_program()
        return self

    def __exit__(self, *_):
        stop(self.program)
        stop(self.launcher)
        stop(self.xvfb)
        self.log.close()
        self.home.remove()

    @property
    def database(self):
        return os.path.join(self.env["XDG_DATA_HOME"], "Ritmora", "ritmora.sqlite3")

    def seed(self, records):
        """Writes records (key to JSON value) into the learner's database, as the program
        would have saved them; only while the program is not running."""
        os.makedirs(os.path.dirname(self.database), exist_ok=True)
        with sqlite3.connect(self.database) as db:
            db.execute("CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value TEXT)")
            for key, value in records.items():
                db.execute("INSERT OR REPLACE INTO kv(key, value) VALUES (?, ?)",
                           (key, json.dumps(value, ensure_ascii=False)))

    def stored(self, key):
        """A record of the learner's database, read as JSON; None when it is not there."""
        with sqlite3.connect(self.database) as db:
            row = db.execute("SELECT value FROM kv WHERE key = ?", (key,)).fetchone()
        return json.loads(row[0]) if row else None

    def start_program(self):
        self.program = subprocess.Popen([self.args.program] + self.args.arg, env=self.env,
                                        stdout=self.log, stderr=subprocess.STDOUT)

    def close_program(self, timeout=15):
        """Closes the window as a window manager's close button does and waits for the
        program to end; returns its exit status."""
        self.keys(["close", self.program.pid])
        try:
            return self.program.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise SetupError(f"the program did not end within {timeout} s of closing its "
                             "window") from None

    def screenshot(self, path):
        """The whole screen as a PNG file (ImageMagick's import); False without it."""
        if not shutil.which("import"):
            return False
        return subprocess.run(["import", "-display", self.display, "-window", "root", path],
                              env=self.env, check=False).returncode == 0

    def program_output(self):
        self.log.flush()
        self.log.seek(0)
        return self.log.read()

    def application(self):
        desktop = self.pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == self.program.pid:
                    return app
            except Exception:  # noqa: BLE001 - an application that is going away
                continue
        return None

    def look(self):
        """The program's accessible tree as it is now, read only as far as it is looked at
        (LiveNode); None when the program is not in the tree."""
        app = self.application()
        if app is None:
            return None
        # Read afresh each time: a waiting step must see what changed since the last look.
        app.clear_cache()
        return LiveNode(self.pyatspi, app)

    def tree(self):
        """The program's whole accessible tree as plain data; None when it is not there."""
        root = self.look()
        return root.materialize() if root is not None else None

    def focus(self, wanted):
        """One look at the focus: whether a node like `wanted` (which holds the focused state)
        has it, and else the nodes that have it. The focus is looked for only inside showing
        nodes (the program gives it only to what it shows), unless `wanted` may be hidden."""
        root = self.look()
        if root is None:
            return False, []
        holders = []
        for node in focused(root, hidden=not wanted.get("showing", True)):
            if node_matches(node, wanted):
                return True, []
            holders.append(node)
        return False, holders

    def layout_problems(self):
        """The overlaps and controls outside the window that the screen shows now."""
        root = self.look()
        return layout_problems(root) if root is not None else ["the program is not in the tree"]

    def press_until_focus(self, chord, wanted, at_most, patience=0.6):
        """Presses the chord one at a time, at most `at_most` times, until a node like `wanted`
        (which holds the focused state) has the focus; how many presses brought it (0 when it
        was there already), or None when it did not come. The next press comes
        once the focus has moved on and stays there when its nodes are read again, or after
        `patience` seconds when it does not move."""
        def mark(nodes):
            return [(n.path, n["role"], n["name"], n["states"]) for n in nodes]

        found, holders = self.focus(wanted)
        if found:
            return 0
        before = mark(holders)
        for presses in range(1, at_most + 1):
            self.keys(key_commands(chord, 1))
            deadline = time.monotonic() + patience
            while True:
                found, holders = self.focus(wanted)
                if found:
                    return presses
                now = mark(holders)
                if now and now != before:
                    time.sleep(0.02)
                    if mark(node.again() for node in holders) == now:
                        break
                if time.monotonic() >= deadline:
                    break
                time.sleep(0.02)
            before = now
        return None

    def wait_for_window(self, settle=3.0):
        """Waits until the program's window and its contents are in the tree, then a little
        more (at most `settle` seconds) for two reads in a row to agree: a screen still
        being built would fail checks it is about to pass, while one with a running clock
        never stops changing."""
        deadline = time.monotonic() + self.args.timeout
        while True:
            if self.program.poll() is not None:
                ended = f"the program ended with status {self.program.returncode}"
                if not display_accepts(self.xvfb, self.display, 0):
                    raise DisplayLost(f"{ended}: {xvfb_report(self.xvfb, self.display)}")
                # The display took a test connection but refused the program's own (seen
                # now and then on a loaded machine): the display's fault, started over once.
                if "could not connect to display" in self.program_output():
                    raise DisplayLost(f"{ended}, unable to connect to its display: "
                                      f"{xvfb_report(self.xvfb, self.display)}")
                raise SetupError(ended)
            tree = self.tree()
            if tree is not None and any(child["role"] == "frame" and showing(child) and
                                        child["children"] for child in tree["children"]):
                break
            if time.monotonic() >= deadline:
                raise SetupError("the program's window did not appear in the accessible tree "
                                 f"within {self.args.timeout} s")
            time.sleep(0.3)
        settled = time.monotonic() + settle
        while time.monotonic() < settled:
            time.sleep(0.3)
            again = self.tree()
            if again == tree:
                break
            tree = again

    def wait(self, condition, timeout, lazy=False):
        """Looks at the tree until `condition(tree)` holds; whether it did within `timeout`
        seconds. lazy=True hands it the tree as LiveNode, read only as far as the condition
        looks (a look is then cheap and comes more often); otherwise as plain data."""
        def holds():
            tree = self.look() if lazy else self.tree()
            return tree is not None and condition(tree)
        return wait_until(holds, timeout, 0.05 if lazy else 0.2)

    def keys(self, commands):
        if not self.args.xtest:
            raise SetupError("a step sends keys: give --xtest with the xtest_keys program")
        subprocess.run([self.args.xtest] + [str(c) for c in commands], env=self.env, check=True)


def wait_for_bus_name(name, timeout):
    from gi.repository import Gio, GLib
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        reply = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                              "org.freedesktop.DBus", "NameHasOwner",
                              GLib.Variant("(s)", (name,)), GLib.VariantType("(b)"),
                              Gio.DBusCallFlags.NONE, -1, None)
        if reply.unpack()[0]:
            return
        time.sleep(0.1)
    raise SetupError(f"{name} did not appear on the session bus")


def key_commands(chord, times):
    """xtest_keys commands for a chord such as "Shift+Tab", pressed `times` times."""
    names = chord.split("+")
    try:
        # A lone digit is the digit key; more digits are an XKB key code.
        codes = [int(n) if n.isdigit() and len(n) > 1 else KEY_CODES[n] for n in names]
    except KeyError as e:
        raise SetupError(f"unknown key {e.args[0]!r} in {chord!r}") from None
    *held, last = codes
    one = [c for code in held for c in ("down", code)] + ["tap", last, "sleep", 60]
    one += [c for code in reversed(held) for c in ("up", code)]
    return one * times


def wait_until(condition, timeout, interval=0.05):
    """Whether `condition()` came to hold within `timeout` seconds. Between tries it pauses
    `interval` seconds, or as long as a try took (up to 0.2 s) when that was longer: a
    condition that reads much of the tree leaves the program time to get on with its work."""
    deadline = time.monotonic() + timeout
    while True:
        began = time.monotonic()
        if condition():
            return True
        now = time.monotonic()
        if now >= deadline:
            return False
        time.sleep(max(interval, min(now - began, 0.2)))


def run_steps(session, steps):
    """Runs the steps in order; returns the problems found. A wait that fails ends the run,
    since what follows it would act on the wrong screen."""
    problems = []
    for number, step in enumerate(steps, 1):
        label = f"step {number} {describe(step)}"
        timeout = step.get("timeout", session.args.timeout)
        if "press" in step and "until_focus" in step:
            presses = session.press_until_focus(step["press"], focus_like(step["until_focus"]),
                                                step.get("at_most", 40))
            if presses is None:
                return problems + [f"{label}: the focus never arrived"]
            # How far a keyboard user goes to reach it, for the notes on keyboard use.
            print(f"keys: {step['press']} x{presses} to {describe(step['until_focus'])}")
        elif "press" in step:
            session.keys(key_commands(step["press"], step.get("times", 1)))
        elif "keys" in step:
            session.keys(step["keys"])
        elif "sleep" in step:
            time.sleep(step["sleep"])
        elif "screenshot" in step:
            if session.args.screenshots:
                os.makedirs(session.args.screenshots, exist_ok=True)
                session.screenshot(os.path.join(session.args.screenshots, step["screenshot"]))
        elif "do_action" in step:
            root = session.look()
            node = find_node(root, step["on"]) if root is not None else None
            if node is None:
                return problems + [f"{label}: no showing node is like that"]
            refused = node.act(step["do_action"])
            if refused:
                return problems + [f"{label}: {refused}"]
        elif "wait_for_stored" in step:
            key, wanted = step["wait_for_stored"], step["holds"]

            def holds():
                record = session.stored(key) or {}
                return all(record.get(field) == value for field, value in wanted.items())
            if not wait_until(holds, timeout, 0.1):
                return problems + [f"{label}: not stored within {timeout} s; the record is "
                                   f"{describe(session.stored(key))}"]
        elif "wait_for_text" in step:
            if not session.wait(lambda t: has_text(t, step["wait_for_text"]), timeout,
                                lazy=True):
                return problems + [f"{label}: the text did not appear within {timeout} s"]
        elif "wait_for_focus" in step:
            wanted = focus_like(step["wait_for_focus"])
            if not wait_until(lambda: session.focus(wanted)[0], timeout):
                tree = session.tree()
                holders = [f"{n['role']} {describe(n['name'])}"
                           for n in (focused(tree, hidden=True) if tree else [])]
                return problems + [f"{label}: the focus did not arrive within {timeout} s "
                                   f"(focused: {', '.join(holders) or 'nothing'})"]
        elif "wait_for" in step:
            if not session.wait(lambda t: not check(t, step["wait_for"]), timeout, lazy=True):
                return problems + [f"{label}: not met within {timeout} s: " +
                                   "; ".join(check(session.tree(), step["wait_for"]))]
        elif "check_layout" in step:
            problems += [f"{label}: {p}" for p in session.layout_problems()]
        elif "check" in step:
            tree = session.tree()
            problems += [f"{label}: {p}" for p in check(tree, step["check"]) + unnamed_panels(tree)]
        else:
            raise SetupError(f"{label}: unknown step")
    return problems


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", required=True, help="the program to start")
    parser.add_argument("--arg", action="append", default=[],
                        help="an argument for the program (repeat for more)")
    parser.add_argument("--xtest", help="the xtest_keys program, for steps that press keys")
    parser.add_argument("--expect", help="a JSON file of steps and expectations")
    parser.add_argument("--require-text", action="append", default=[],
                        help="a text some showing node must have (repeat for more)")
    parser.add_argument("--named-controls", action="store_true",
                        help="every focusable or actionable node must have a name and role")
    parser.add_argument("--laid-out", action="store_true",
                        help="no showing control may overlap another or leave the window")
    parser.add_argument("--dump", choices=["text", "json", "none"], default="text",
                        help="how to print the final tree on the standard output")
    parser.add_argument("--output", help="also write the final tree here (.json: as JSON)")
    parser.add_argument("--screenshots", help="a folder for the screenshots that steps take")
    parser.add_argument("--screen", default="1600x1000")
    parser.add_argument("--timeout", type=float, default=30,
                        help="seconds to wait for the window and for each waiting step")
    return parser.parse_args()


def is_private_session():
    return os.environ.get(SESSION_MARK) == "1"


def in_private_session(script=__file__):
    """Runs the script again inside its own D-Bus session, with the system Python. A run
    whose display was lost (the machine's fault, not the program's) starts over once, in a
    new session: the accessibility library stays bound to the bus it first found."""
    python = SYSTEM_PYTHON if os.path.exists(SYSTEM_PYTHON) else sys.executable
    env = dict(os.environ, **{SESSION_MARK: "1"})
    env.pop("AT_SPI_BUS_ADDRESS", None)  # a bus of the caller's desktop, not of this session
    for attempt in (1, 2):
        try:
            status = subprocess.run(["dbus-run-session", "--", python, os.path.abspath(script)] +
                                    sys.argv[1:], env=env).returncode
        except FileNotFoundError:
            print("dbus-run-session is missing (Debian package dbus-daemon)", file=sys.stderr)
            return 2
        if status != DISPLAY_LOST_STATUS:
            return status if status >= 0 else 2
        if attempt == 1:
            print("the display was lost; starting over in a new session", file=sys.stderr)
    return 2


def setup_status(error):
    """The exit status of a run that could not be set up."""
    return DISPLAY_LOST_STATUS if isinstance(error, DisplayLost) else 2


def main():
    args = parse_arguments()
    if not is_private_session():
        return in_private_session()

    expectations = {}
    if args.expect:
        with open(args.expect, encoding="utf-8") as f:
            expectations = json.load(f)
    expectations.setdefault("require_texts", []).extend(args.require_text)
    if args.named_controls:
        expectations["named_controls"] = True
    if args.laid_out:
        expectations["laid_out"] = True
    args.arg += expectations.get("args", [])

    try:
        with Session(args, seed=expectations.get("seed")) as session:
            try:
                session.wait_for_window()
                problems = run_steps(session, expectations.get("steps", []))
                tree = session.tree()
                if tree is None:
                    raise SetupError("the program left the accessible tree")
                problems += check(tree, expectations) + unnamed_panels(tree)
                if expectations.get("laid_out"):
                    problems += session.layout_problems()
            except SetupError as e:
                print(f"accessible_tree: {e}", file=sys.stderr)
                print(session.program_output(), file=sys.stderr)
                return setup_status(e)
            output = session.program_output()
            problems += [f"the program printed a QML warning: {line}"
                         for line in qml_warnings(output)]
    except (SetupError, RuntimeError, subprocess.CalledProcessError) as e:
        print(f"accessible_tree: {e}", file=sys.stderr)
        return setup_status(e)

    if args.dump == "json":
        print(json.dumps(tree, ensure_ascii=False, indent=1))
    elif args.dump == "text":
        print(as_text(tree), end="")
    if args.output:
        with open(args.output, "w", encoding="utf-8") as f:
            if args.output.endswith(".json"):
                json.dump(tree, f, ensure_ascii=False, indent=1)
            else:
                f.write(as_text(tree))
    for note in notes(tree):
        print(f"note: {note}")
    if problems:
        print("FAILED: the accessible tree misses what is expected:", file=sys.stderr)
        for problem in problems:
            print(f"  - {problem}", file=sys.stderr)
        if output.strip():
            print("program output:\n" + output, file=sys.stderr)
        return 1
    print(f"accessible tree as expected ({sum(1 for _ in walk(tree))} nodes)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
