"""Played games: a game's own action, a correction, Escape."""
import re

import accessibility_bus as bus

TITLE = "Played games"


def play(run):
    with run.step("Press the bottom destination 'Played'") as step:
        run.press(run.need("page tab", "Played"))
        run.need("list item", "MATCH ID:", contains=True)
    run.title(step, "Matches Played")

    game = run.program.find_all("list item", "MATCH ID:", contains=True)[0]
    offered = bus.actions(game)
    with run.step(f"The played game's own action on the bus ({', '.join(offered) or 'none'})"):
        if offered:
            bus.do_action(game, offered[0])
        opened = run.program.wait_for("dialog", "Edit Match", 5, contains=True)
    run.finding(
        "a played game's accessibility action",
        (f"'{offered[0]}' " + ("opened the correction" if opened else "did nothing"))
        if offered
        else "none offered",
    )
    if opened:
        with run.step("Escape closes the correction"):
            run.key("Escape")
            run.wait_gone("dialog", bus.name(opened))

    with run.step("Tab to the list of played games"):
        run.tab_to(lambda obj: bus.role(obj) in ("list", "list item"))

    with run.step("Down, Return: the correction opens") as step:
        run.key("Down", "Return")
        dialog = run.need("dialog", "Edit Match", contains=True)
    number = re.search(r"(\d+)", bus.name(dialog)).group(1)

    with run.step("Type a corrected score and move the focus to 'Save'"):
        for field, score in zip(bus.descendants(dialog, "text")[:2], ("7", "5")):
            run.focus(field)
            run.key("ctrl+a")
            run.type(score)
        run.focus(bus.descendants(dialog, "push button", "Save")[0])

    changed = f"Result of match no. {number} was changed."
    with run.step("Space on 'Save' of the correction") as step:
        run.press_for_outcome("space", changed)
    run.outcome(step, changed)
    edited = bus.name(run.program.focused()).startswith(f"MATCH ID: {number} ")
    run.finding(
        "focus after a correction saved",
        run.where_focus_is() + ("; the edited game" if edited else "; not the edited game"),
    )

    with run.step("Return: the correction opens again"):
        run.tab_to(lambda obj: bus.role(obj) in ("list", "list item"))
        run.key("Return")
        dialog = run.need("dialog", "Edit Match", contains=True)

    with run.step("Escape on the correction") as step:
        run.key("Escape")
        run.wait_gone("dialog", bus.name(dialog))
    said = [text for text in step.said if text.strip() != "escape"]
    run.finding("heard after Escape on the correction", "; ".join(said) or "nothing")
    run.focus_after(step, "Escape on the correction")
