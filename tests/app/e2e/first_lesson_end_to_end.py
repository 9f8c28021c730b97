#!/usr/bin/python3
"""The first lesson of the letters (E and T) in the real program, as a learner at the keyboard
goes through it, read the way a screen reader reads it (over AT-SPI).

Under its own Xvfb, D-Bus session and accessibility bus, with a learner who finished the
welcome and whose route is the letters stage:

1. the stage opens on "Lição 1 de 7" with the learning card of E; Enter moves to the card of T
   and, on the last card, Enter leaves the cards for the listening drill;
2. the listening drill starts with Enter ("Começar"); each item is answered with the key E or
   T. The sound cannot be read, so the answer is a guess: the item that still lacks more right
   answers (the drill plays those more often). After a wrong guess the card shows the item and
   Enter ("Próximo") moves on. Once both items were heard three times, the automatic advance
   switches to the sending drill;
3. the sending drill shows the item's meaning ("Echo" or "Tango"); the dit paddle key (A)
   sends E and the dah key (C) sends T, until each was sent twice;
4. the completed lesson moves on by itself: "Lição 2 de 7" opens, and the database holds the
   results of E and T at their goals.

A screenshot of each step is left in --screenshots. Run with the system Python (pyatspi):

    /usr/bin/python3 tests/app/e2e/first_lesson_end_to_end.py --program build/src/app/ritmora \\
        --xtest build/tests/app/xtest_keys --screenshots /tmp/first-lesson
"""

import sys

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
from scenario import Failed, Scenario, at  # noqa: E402

# XKB key codes (evdev + 8).
KEY_A, KEY_C, KEY_E, KEY_T, ENTER = 38, 54, 26, 28, 36
GOAL_RX, GOAL_TX = 3, 2
MEANING = {"Echo": "E", "Tango": "T"}


def main():
    scenario = Scenario(__file__, __doc__, "a folder for one screenshot per step")
    args = scenario.args
    shoot, wait_text, wait_node, keys = (scenario.shoot, scenario.wait_text, scenario.wait_node,
                                         scenario.keys)

    def results(session):
        progress = session.stored("cw.progress.v1") or {}
        return progress.get("items", {}).get("alfabeto", {})

    def count(session, text, field):
        return int(results(session).get(text, {}).get(field, 0))


    def right_choice(tree):
        """The choice the drill marked right once the item was answered, or None."""
        for node, _ in at.walk(tree):
            if (node["role"] == "push button" and at.showing(node) and
                    "Resposta certa" in node.get("description", "")):
                return node["name"]
        return None

    def listen(session):
        wait_text(session, "O que você ouviu?", "the listening drill")
        keys(session, "tap", ENTER)  # "Começar"
        wait_node(session, {"role": "push button", "name": "Repetir"}, "the first item")
        shoot(session, "02-listening.png")
        for attempt in range(40):
            heard = {t: count(session, t, "rx") for t in ("E", "T")}
            if min(heard.values()) >= GOAL_RX:
                return
            # A fresh item: nothing marked yet.
            if not session.wait(lambda t: right_choice(t) is None, args.timeout):
                raise Failed("the listening drill: no new item came")
            guess = "T" if heard["T"] < heard["E"] else "E"
            keys(session, "tap", KEY_E if guess == "E" else KEY_T)
            answered = {}

            def marked(tree):
                answered["right"] = right_choice(tree)
                return answered["right"] is not None

            if not session.wait(marked, args.timeout):
                raise Failed(f"the listening drill: the key {guess} answered nothing")
            if answered["right"] != guess:
                keys(session, "sleep", 300, "tap", ENTER)  # "Próximo"
        raise Failed(f"the listening drill: not heard after 40 items: {results(session)}")

    def send(session):
        wait_text(session, "Transmita com o paddle", "the sending drill")
        shoot(session, "04-sending.png")
        for attempt in range(20):
            sent = {t: count(session, t, "tx") for t in ("E", "T")}
            if min(sent.values()) >= GOAL_TX:
                return
            tree = session.tree()
            item = next((MEANING[m] for m in MEANING if at.has_text(tree, m)), None)
            if item is None:
                raise Failed("the sending drill: neither Echo nor Tango is shown")
            # One dit on the dit paddle for E, one dah on the dah paddle for T.
            key = KEY_A if item == "E" else KEY_C
            keys(session, "down", key, "sleep", 50, "up", key)
            before = sent[item]
            if not session.wait(lambda t: count(session, item, "tx") > before or
                                count(session, item, "txMiss") > 0, args.timeout):
                raise Failed(f"the sending drill: keying {item} was not judged")
            if count(session, item, "txMiss") > 0:
                raise Failed(f"the sending drill: keying {item} was judged wrong: "
                             f"{results(session).get(item)}")
        raise Failed(f"the sending drill: not sent after 20 items: {results(session)}")

    def steps(session):
        session.wait_for_window()
        wait_node(session, {"role": "frame", "states": ["active"]}, "start")

        # 1. The lesson and its cards.
        wait_text(session, "Lição 1 de 7", "the stage")
        wait_text(session, "1 / 2", "the first card")
        wait_text(session, "Echo", "the first card")
        shoot(session, "01-cards.png")
        keys(session, "tap", ENTER)
        wait_text(session, "2 / 2", "Enter on the first card")
        wait_text(session, "Tango", "the second card")
        keys(session, "tap", ENTER)
        wait_node(session, {"role": "radio button", "name": "2 · Ouvir",
                            "states": ["checked"]}, "Enter on the last card")

        # 2. The listening drill.
        listen(session)
        shoot(session, "03-heard.png")

        # 3. The sending drill, switched to by itself.
        wait_node(session, {"role": "radio button", "name": "3 · Transmitir",
                            "states": ["checked"]}, "the automatic advance")
        send(session)

        # 4. The next lesson, opened by itself.
        wait_text(session, "Lição 2 de 7", "the completed lesson", timeout=15)
        wait_text(session, "Dois sinais", "the next lesson")
        shoot(session, "05-next-lesson.png")
        for text in ("E", "T"):
            if count(session, text, "rx") < GOAL_RX or count(session, text, "tx") < GOAL_TX:
                raise Failed(f"saved results of {text}: {results(session).get(text)}")

    seed = {"cw.settings.v1": {"onboarded": True},
            "cw.route": {"screen": "etapa", "stageId": "alfabeto"}}
    return scenario.run(steps, "first lesson as expected: the cards, the listening drill, the "
                        "sending drill and the next lesson opened by itself", seed=seed)


if __name__ == "__main__":
    sys.exit(main())
