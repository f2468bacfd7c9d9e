"""Games to play: a saved game, the last game of a round, the round's end."""
import re

import accessibility_bus as bus
import hear

TITLE = "Games to play"


def card(run, number):
    return run.need("panel", f"MATCH ID: {number},", contains=True)


def play(run):
    with run.step("Press the bottom destination 'Ongoing'") as step:
        run.press(run.need("page tab", "Ongoing"))
        run.need("panel", "MATCH ID:", contains=True)
    numbers = [
        re.match(r"MATCH ID: (\d+),", bus.name(panel)).group(1)
        for panel in run.program.find_all("panel", "MATCH ID: ", contains=True)
    ]
    if not numbers:
        raise hear.Failed("no game to play")

    for index, number in enumerate(numbers):
        last = index == len(numbers) - 1
        with run.step(f"Type a result into game {number} and move the focus to its 'Save'"):
            team1, team2 = bus.descendants(card(run, number), "text")[:2]
            run.focus(team1)
            run.type("6")
            run.focus(team2)
            run.type("4")
            run.focus(bus.descendants(card(run, number), "push button", "Save")[0])

        saved = "Match result saved."
        what = "the last game of a round" if last else "a game saved"
        label = f"Space on 'Save' of game {number}" + (" (the round's last)" if last else "")
        with run.step(label) as step:
            run.press_for_outcome("space", saved)
            if last:
                # A label that may be spoken as it appears (a notification).
                run.need(None, "As tournament organizer you can now:", timeout=15)
        run.outcome(step, saved)
        run.focus_after(step, what)
        if last:
            run.outcome(step, "As tournament organizer you can now:")

    with run.step("Move the focus to 'Continue to next round'"):
        run.focus(run.need("push button", "Continue to next round"))

    continued = "Round will be continued."
    with run.step("Space on 'Continue to next round'") as step:
        run.press_for_outcome("space", continued)
    run.outcome(step, continued)
    run.focus_after(step, "'Continue to next round'")
