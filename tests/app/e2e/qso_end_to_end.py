#!/usr/bin/python3
"""The QSO simulator end to end in the real program, read the way a screen reader reads it
(over AT-SPI): a CQ answered to its 73 with real key events on the paddle keys, and the log
saved as an ADIF file.

Under its own Xvfb, D-Bus session and accessibility bus, with a learner PY2ABC whose route is
the simulator: "Entrar no ar" brings a station's CQ (announced, its text not on the screen);
once heard, "Revelar" shows it, and the station's call is read from it. The learner keys
"<call> DE PY2ABC K" element by element; the station answers; the learner keys
"R 599 K"; the station closes and the contact is logged ("Contato registrado no log.") with
the station's call in the log table. "Salvar log (ADIF)" then writes a .adi file to Downloads
whose record names that call with its length. Screenshots are left in --screenshots. Run with
the system Python (pyatspi):

    /usr/bin/python3 tests/app/e2e/qso_end_to_end.py --program build/src/app/ritmora \\
        --xtest build/tests/app/xtest_keys --screenshots /tmp/qso
"""

import glob
import os
import re
import sys

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
from scenario import Failed, Scenario, at  # noqa: E402

# XKB key codes (evdev + 8).
KEY_A, KEY_C = 38, 54
WPM = 25
UNIT_MS = 1200 / WPM
PRESS_MS = 20

CODE = {
    "A": ".-", "B": "-...", "C": "-.-.", "D": "-..", "E": ".", "F": "..-.", "G": "--.",
    "H": "....", "I": "..", "J": ".---", "K": "-.-", "L": ".-..", "M": "--", "N": "-.",
    "O": "---", "P": ".--.", "Q": "--.-", "R": ".-.", "S": "...", "T": "-", "U": "..-",
    "V": "...-", "W": ".--", "X": "-..-", "Y": "-.--", "Z": "--..", "0": "-----",
    "1": ".----", "2": "..---", "3": "...--", "4": "....-", "5": ".....", "6": "-....",
    "7": "--...", "8": "---..", "9": "----.",
}


def character_commands(pattern):
    """One character: each press shorter than its element, the next only once the element and
    its gap have sounded, so the keyer sends exactly one element per press."""
    commands = []
    for element in pattern:
        key = KEY_A if element == "." else KEY_C
        length = UNIT_MS if element == "." else 3 * UNIT_MS
        commands += ["down", key, "sleep", PRESS_MS, "up", key,
                     "sleep", int(length + UNIT_MS + 10 - PRESS_MS)]
    # Past the gap that ends a character, short of a word space.
    return commands + ["sleep", int(2.5 * UNIT_MS)]


def text_commands(text):
    commands = []
    for word in text.split():
        for ch in word:
            commands += character_commands(CODE[ch])
        # Well past a word space: the keyer reports the end of the word.
        commands += ["sleep", int(8 * UNIT_MS)]
    return commands


def press(session, name):
    root = session.look()
    node = at.find_node(root, {"role": "push button", "name": name}) if root else None
    if node is None:
        raise Failed(f'no "{name}" button showing')
    refused = node.act("Press")
    if refused:
        raise Failed(f'"{name}": {refused}')


def wait_heard(session, what, timeout=90):
    """Until "Revelar" is available: the stations' over has sounded to its end (a long answer
    at 30 WPM takes most of a minute)."""
    spec = {"role": "push button", "name": "Revelar", "description": ""}
    if not session.wait(lambda t: at.find_node(t, spec) is not None, timeout):
        raise Failed(what)


def station_text(tree):
    """The revealed station's over: the showing text in the code's face that a reveal adds."""
    for node, _ in at.walk(tree):
        if at.showing(node) and node["name"].startswith("Texto da estação: "):
            return node["name"][len("Texto da estação: "):]
    return None


def main():
    scenario = Scenario(__file__, __doc__, "a folder for the screenshots")
    timeout = scenario.args.timeout

    def steps(session):
        session.wait_for_window()
        scenario.wait_text(session, "Fora do ar. Escolha o modo e entre no ar.",
                           "the simulator did not show")
        press(session, "Entrar no ar")
        scenario.wait_node(session, {"role": "alert", "name": "Uma estação chama CQ."},
                           "no CQ was announced")
        if at.has_text(session.tree(), {"contains": "CQ CQ DE"}):
            raise Failed("the CQ is on the screen while it is being copied")
        if at.find_node(session.tree(), {"role": "push button", "name": "Revelar",
                                         "description": "indisponível"}) is None:
            raise Failed("Revelar is available while the CQ is sounding")
        wait_heard(session, "the CQ did not end")
        press(session, "Revelar")
        got = {}

        def revealed(tree):
            got["text"] = station_text(tree)
            return got["text"] is not None

        if not session.wait(revealed, timeout):
            raise Failed("Revelar showed nothing")
        match = re.match(r"CQ CQ DE (\S+) ", got["text"])
        if not match:
            raise Failed(f"the station sent {got['text']!r}, not a CQ")
        call = match.group(1)
        scenario.shoot(session, "qso-cq.png")

        session.keys(text_commands(f"{call} DE PY2ABC K"))
        scenario.wait_node(session, {"role": "alert", "name": "A estação responde."},
                           f"keying {call} DE PY2ABC K brought no answer")
        wait_heard(session, "the answer did not end")
        session.keys(text_commands("R 599 K"))
        scenario.wait_node(session, {"role": "alert",
                                     "name": "Contato registrado no log. A estação se despede."},
                           "the report brought no closing")
        scenario.wait_node(session, {"name": {"contains": f"{call}, "}},
                           "the log table has no row of the contact")
        scenario.shoot(session, "qso-logged.png")

        press(session, "Salvar log (ADIF)")
        scenario.wait_text(session, {"contains": "Log salvo em Downloads: ritmora-qso-"},
                           "the log was not saved")
        files = glob.glob(os.path.join(session.home.path, "**", "ritmora-qso-*.adi"),
                          recursive=True)
        if len(files) != 1:
            raise Failed(f"saving wrote {files}, not one .adi file")
        with open(files[0], encoding="ascii") as adi:
            saved = adi.read()
        if f"<CALL:{len(call)}>{call} " not in saved or "<EOR>" not in saved:
            raise Failed(f"the saved log does not hold the contact:\n{saved}")
        scenario.shoot(session, "qso-saved.png")

    seed = {"cw.settings.v1": {"onboarded": True, "myCall": "PY2ABC", "keyerWpm": WPM,
                               "listenWpm": 30, "effectiveWpm": 30},
            "cw.route": {"screen": "qso"}}
    return scenario.run(steps, "a CQ answered to its 73 on the paddle keys and the log saved "
                        "as ADIF", seed=seed)


if __name__ == "__main__":
    sys.exit(main())
