"""The settings Save: its outcome, the events before its message bar, the focus."""
TITLE = "Settings Save"

TOURNAMENT = "Spring Doubles Cup"


def play(run):
    with run.step("Press 'Load a tournament from database'"):
        run.press(run.need("push button", "Load a tournament from database"))
        run.need("push button", TOURNAMENT)

    with run.step(f"Press '{TOURNAMENT}'"):
        run.press(run.need("push button", TOURNAMENT))
        run.need("page tab", "Name & Type")

    with run.step("Press the settings tab 'Name & Type'"):
        run.press(run.need("page tab", "Name & Type"))
        save = run.need("push button", "Save")

    with run.step("Move the focus to 'Save'"):
        run.focus(save)

    success = "Tournament updated successfully."
    with run.step("Space on 'Save'") as step:
        run.press_for_outcome("space", success)
    run.outcome(step, success)
    run.events_to_bar(step, success, "the settings Save")
    run.focus_after(step, "the settings Save")
