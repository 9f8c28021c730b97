"""What the end-to-end scenarios read over AT-SPI share: their command line, the private D-Bus
session they run themselves again in, screenshots, waits that fail with the reason, and how a
run ends (the tree and the program's output on a failure, the screenshots and one line on
success). A scenario's steps raise Failed when the program does not do what they expect."""

import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, os.pardir, "a11y"))
import accessible_tree as at  # noqa: E402


class Failed(Exception):
    pass


class Scenario:
    def __init__(self, script, doc, screenshots_help):
        self.script = script
        self.name = os.path.splitext(os.path.basename(script))[0]
        parser = argparse.ArgumentParser(description=doc,
                                         formatter_class=argparse.RawDescriptionHelpFormatter)
        parser.add_argument("--program", required=True)
        parser.add_argument("--xtest", required=True)
        parser.add_argument("--screenshots", help=screenshots_help)
        parser.add_argument("--screen", default="1920x1080")
        parser.add_argument("--timeout", type=float, default=30)
        self.args = parser.parse_args()
        self.args.arg = []
        self.shots = []

    def shoot(self, session, name):
        if self.args.screenshots:
            path = os.path.join(self.args.screenshots, name)
            if session.screenshot(path):
                self.shots.append(path)

    def wait_text(self, session, text, what, timeout=None):
        if not session.wait(lambda t: at.has_text(t, text), timeout or self.args.timeout):
            raise Failed(f"{what}: {at.describe(text)} did not show")

    def wait_node(self, session, spec, what):
        if not session.wait(lambda t: at.find_node(t, spec) is not None, self.args.timeout):
            raise Failed(f"{what}: no node like {at.describe(spec)}")

    @staticmethod
    def keys(session, *commands):
        session.keys(list(commands))

    def run(self, steps, success, seed=None):
        """Runs `steps(session)` in a session of the program over `seed`; returns the exit
        status: 0 when it went through, 1 when a step failed, 2 when the session could not be
        set up."""
        if not at.is_private_session():
            return at.in_private_session(self.script)
        if self.args.screenshots:
            os.makedirs(self.args.screenshots, exist_ok=True)
        try:
            with at.Session(self.args, seed=seed) as session:
                try:
                    steps(session)
                    # The interface must run without a single QML warning.
                    warnings = at.qml_warnings(session.program_output())
                    if warnings:
                        raise Failed("the program printed QML warnings:\n  " +
                                     "\n  ".join(warnings))
                except Failed as e:
                    tree = session.tree()
                    if tree is not None:
                        print(at.as_text(tree), end="")
                    print(f"FAILED: {e}", file=sys.stderr)
                    print("program output:\n" + session.program_output(), file=sys.stderr)
                    return 1
                except at.SetupError as e:
                    print(f"{self.name}: {e}", file=sys.stderr)
                    print(session.program_output(), file=sys.stderr)
                    return at.setup_status(e)
        except (at.SetupError, RuntimeError) as e:
            print(f"{self.name}: {e}", file=sys.stderr)
            return at.setup_status(e)
        for path in self.shots:
            print(f"screenshot: {path}")
        print(success)
        return 0
