#!/usr/bin/python3
"""Free practice keyed end to end in the real program, read the way a screen reader reads it
(over AT-SPI).

Under its own Xvfb, D-Bus session and accessibility bus, with a learner who finished the
welcome, whose route is free practice and whose keyer is the default iambic one at 15 wpm:
the dah paddle key (C) and the dit paddle key (A) are pressed element by element, with real
key events through XTest, to send C (-.-.) and then Q (--.-); the teleprinter then shows the
two keyed characters, in that order, and nothing else, and the rhythm panel reads the hand's
figures.

Each press is shorter than the element it starts and the next comes only once the element and
its gap have sounded, so the keyer sends exactly one element per press whatever its memory
does. A screenshot is left in --screenshots. Run with the system Python (pyatspi):

    /usr/bin/python3 tests/app/e2e/free_practice_end_to_end.py --program build/src/app/ritmora \\
        --xtest build/tests/app/xtest_keys --screenshots /tmp/free-practice
"""

import sys

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
from scenario import Failed, Scenario, at  # noqa: E402

# XKB key codes (evdev + 8).
KEY_A, KEY_C = 38, 54
WPM = 15
UNIT_MS = 1200 / WPM
PRESS_MS = 30


def element_commands(pattern):
    """The key presses that key one character, then the silence that ends it."""
    commands = []
    for element in pattern:
        key = KEY_A if element == "." else KEY_C
        length = UNIT_MS if element == "." else 3 * UNIT_MS
        # The element, the gap after it, and a little slack before the next press.
        commands += ["down", key, "sleep", PRESS_MS, "up", key,
                     "sleep", int(length + UNIT_MS + 15 - PRESS_MS)]
    # Well past the gap that ends a character, short of a word space.
    return commands + ["sleep", int(3 * UNIT_MS)]


def keyed_entries(tree):
    """The teleprinter's keyed characters in reading order: their accessible names start with
    the character, then "manipulado"."""
    found = []
    for node, _ in at.walk(tree):
        parts = [p.strip() for p in node["name"].split(",")]
        if (node["role"] == "push button" and at.showing(node) and len(parts) >= 2 and
                parts[1] == "manipulado"):
            found.append(parts[0])
    return found


def rhythm_read(tree):
    """Whether the rhythm panel shows, its figures read in words."""
    return any(at.showing(node) and node["name"] == "Ritmo do seu manipulado" and
               node.get("description", "").startswith("Nota de ritmo ")
               for node, _ in at.walk(tree))


def main():
    scenario = Scenario(__file__, __doc__, "a folder for the screenshot")
    timeout = scenario.args.timeout

    def steps(session):
        session.wait_for_window()
        if not session.wait(lambda t: at.has_text(t, {"contains": "decodificado ao vivo"}),
                            timeout):
            raise Failed("the free practice screen did not show")
        if keyed_entries(session.tree()):
            raise Failed("the teleprinter was not empty before keying")
        session.keys(element_commands("-.-.") + element_commands("--.-"))
        got = {}

        def decoded(tree):
            got["entries"] = keyed_entries(tree)
            return got["entries"] == ["C", "Q"]

        if not session.wait(decoded, timeout):
            raise Failed(f"the teleprinter shows {got.get('entries')}, not C and Q")
        # Eight keyed tones are enough to measure the hand: the rhythm panel shows, read in
        # words.
        if not session.wait(lambda t: rhythm_read(t), timeout):
            raise Failed("the rhythm panel did not show its figures")
        scenario.shoot(session, "free-practice-cq.png")

    seed = {"cw.settings.v1": {"onboarded": True, "keyerWpm": WPM},
            "cw.route": {"screen": "livre"}}
    return scenario.run(steps, "free practice as expected: C and Q keyed on the paddle keys, "
                        "decoded on the teleprinter", seed=seed)


if __name__ == "__main__":
    sys.exit(main())
