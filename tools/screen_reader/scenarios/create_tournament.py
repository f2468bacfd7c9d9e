"""A new tournament: its outcome and the focus after it."""

TITLE = "New tournament"

SPORT = "Doubles padel"


def play(run):
    with run.step("Open the options sheet"):
        run.press(run.need("push button", "Tournament options"))
        run.need("dialog", "Tournament options")

    with run.step("Press 'Create Tournament' in the sheet") as step:
        run.press(run.need("push button", "Create Tournament"))
        run.need("label", "Create a New Tournament")
    run.title(step, "Create a New Tournament")

    with run.step(f"Move the focus to '{SPORT}'"):
        run.focus(run.need("push button", SPORT))

    with run.step(f"Space on '{SPORT}': the question") as step:
        run.key("space")
        run.need("dialog", "Create Tournament")
        create = run.need("push button", "Create")
        run.program.wait_focus(lambda obj: obj == create, 5)
    run.heard("dialog 'Create Tournament': its focused control heard", step, "Create push button")

    created = "Tournament created successfully."
    with run.step("Space on 'Create'") as step:
        run.focus(create)
        run.press_for_outcome("space", created)
    run.outcome(step, created)
    run.focus_after(step, "a tournament created")
