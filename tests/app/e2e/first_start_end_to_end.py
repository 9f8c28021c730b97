#!/usr/bin/python3
"""A new learner's first start of the real program, as a person at the keyboard goes through it,
read the way a screen reader reads it (over AT-SPI) rather than from pixels.

Under its own Xvfb, D-Bus session and accessibility bus, with a fresh home:

1. the first start shows the welcome, with the focus in the callsign field;
2. typing "pu2abc" fills the field with PU2ABC, and Enter goes on to the paddle test;
3. pressing the dot key (A) and the dash key (C) marks both pads as tried, so "Pular teste"
   goes and "Começar pelas letras" is offered; Enter (the screen's default action) takes it;
4. the main frame opens the first stage, the letters, on its first lesson, with the callsign in
   the brand block;
5. closing the window ends the program; the database holds the callsign, the finished welcome
   and the route to the letters stage;
6. a second start goes straight back to the letters: the welcome does not return.

A screenshot of each step is left in --screenshots. Run with the system Python (pyatspi):

    /usr/bin/python3 tests/app/e2e/first_start_end_to_end.py --program build/src/app/ritmora \\
        --xtest build/tests/app/xtest_keys --screenshots /tmp/first-start
"""

import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
from scenario import Failed, Scenario, at  # noqa: E402

# XKB key codes (evdev + 8).
KEY_A, KEY_C, ENTER = 38, 54, 36

WELCOME_TITLE = {"contains": "Vamos aprender CW"}
PADDLE_TEST = {"contains": "Toque o ponto e o traço"}


def main():
    scenario = Scenario(__file__, __doc__, "a folder for one screenshot per step")
    args = scenario.args
    shoot, wait_text, wait_node, keys = (scenario.shoot, scenario.wait_text, scenario.wait_node,
                                         scenario.keys)

    def wait_available(session, name, what):
        """A showing button the learner can press now: the program keeps an unavailable
        button focusable and says so in its description."""
        def available(tree):
            return any(n["role"] == "push button" and n["name"] == name and at.showing(n) and
                       "indisponível" not in n.get("description", "")
                       for n, _ in at.walk(tree))
        if not session.wait(available, args.timeout):
            raise Failed(f"{what}: the button {name!r} is not available")

    def expect_absent(session, text, what):
        if at.has_text(session.tree(), text):
            raise Failed(f"{what}: {at.describe(text)} is still shown")

    def steps(session):
        session.wait_for_window()
        # Keys go to the window with the keyboard focus.
        wait_node(session, {"role": "frame", "states": ["active"]}, "first start")

        # 1. The welcome, the callsign field ready for typing.
        wait_text(session, WELCOME_TITLE, "first start")
        wait_text(session, "Bem-vindo ao shack", "first start")
        wait_node(session, {"role": "text", "name": "Seu indicativo",
                            "states": ["focused"]}, "first start")
        shoot(session, "01-welcome.png")

        # 2. Typed in lower case, kept in upper case.
        for letter in "pu2abc":
            keys(session, "tap", at.KEY_CODES[letter], "sleep", 40)
        wait_node(session, {"role": "text", "name": "Seu indicativo",
                            "states": ["focused"]}, "typing")
        if not session.wait(lambda t: any(
                n["role"] == "text" and n["name"] == "Seu indicativo" and
                n.get("text") == "PU2ABC" for n, _ in at.walk(t)), args.timeout):
            raise Failed("typing: the callsign field does not read PU2ABC")
        wait_available(session, "Continuar", "typing")
        shoot(session, "02-callsign-typed.png")

        keys(session, "tap", ENTER)
        wait_text(session, PADDLE_TEST, "Enter in the callsign field")
        wait_node(session, {"role": "push button", "name": "Pular teste"},
                  "the paddle test")
        shoot(session, "03-paddle-test.png")

        # 3. Both paddles tried.
        keys(session, "down", KEY_A, "sleep", 150, "up", KEY_A, "sleep", 150,
             "down", KEY_C, "sleep", 250, "up", KEY_C)
        wait_available(session, "Começar pelas letras", "both paddles pressed")
        if not session.wait(lambda t: at.find_node(t, {"name": "Pular teste"}) is None,
                            args.timeout):
            raise Failed("both paddles pressed: \"Pular teste\" is still offered")
        shoot(session, "04-paddles-tried.png")

        keys(session, "tap", ENTER)

        # 4. The first stage, on its first lesson.
        wait_text(session, "Etapa 1 · As letras", "after the welcome")
        wait_text(session, "Lição 1 de 7", "after the welcome")
        wait_node(session, {"role": "progress bar", "name": "Progresso da etapa: 0%"},
                  "after the welcome")
        wait_text(session, "PU2ABC", "the brand block")
        expect_absent(session, WELCOME_TITLE, "after the welcome")
        wait_node(session, {"role": "panel", "name": "Seções"}, "the main frame")
        shoot(session, "05-first-stage.png")

        # 5. Closing the window ends the program, with everything saved.
        status = session.close_program()
        if status != 0:
            raise Failed(f"closing the window: the program ended with status {status}")
        settings = session.stored("cw.settings.v1") or {}
        if settings.get("myCall") != "PU2ABC" or settings.get("onboarded") is not True:
            raise Failed(f"saved settings: {settings}")
        route = session.stored("cw.route")
        if route != {"screen": "etapa", "stageId": "alfabeto"}:
            raise Failed(f"saved route: {route}")

        # 6. The second start: back at the letters, no welcome.
        session.start_program()
        session.wait_for_window()
        wait_node(session, {"role": "frame", "states": ["active"]}, "second start")
        wait_text(session, "Etapa 1 · As letras", "second start")
        wait_text(session, "PU2ABC", "second start")
        time.sleep(1)
        expect_absent(session, WELCOME_TITLE, "second start")
        expect_absent(session, PADDLE_TEST, "second start")
        shoot(session, "06-second-start.png")

    return scenario.run(steps, "first start as expected: welcome, callsign, paddle test, the "
                        "letters, and no welcome at the second start")


if __name__ == "__main__":
    sys.exit(main())
