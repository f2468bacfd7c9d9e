"""Sign-in: what is heard of the hidden password, and of a refusal."""
import accessibility_bus as bus

TITLE = "Sign-in"

WRONG = "wrongpass"


def play(run):
    password_field = run.need("password text", "Password")
    with run.step("Type the demo account's e-mail address"):
        run.focus(run.need("text", "E-mail"))
        run.type(run.site.email, delay_ms=40)

    with run.step("Tab to the password field"):
        run.key("Tab")
        run.program.wait_focus(lambda obj: obj == password_field, 5)

    spoken = {}
    with run.step(f"Type a wrong password ('{WRONG}')") as step:
        run.type(WRONG)
    spoken["typing"] = (step.secret_spoken(WRONG), len(WRONG))

    with run.step("Return: the sign-in refuses") as step:
        run.key("Return")
        # A plain label, or one that is spoken as it appears (a notification).
        refusal = run.need(None, "wrong", contains=True, timeout=15)
    run.outcome(step, bus.name(refusal))
    run.focus_after(step, "the refused sign-in")

    with run.step("Select the typed password and delete it (Ctrl+A, BackSpace)") as step:
        run.focus(password_field)
        run.key("ctrl+a", "BackSpace")
    spoken["deleting"] = (step.secret_spoken(WRONG), len(WRONG))

    password = run.site.password
    with run.step("Paste the demo password (Ctrl+V)") as step:
        run.paste(password)
    spoken["pasting"] = (step.secret_spoken(password), len(password))

    with run.step("Select the pasted password and delete it (Ctrl+A, Delete)") as step:
        run.key("ctrl+a", "Delete")
    spoken["deleting a paste"] = (step.secret_spoken(password), len(password))

    with run.step("Fill the password field through the accessibility bus") as step:
        if not bus.Atspi.EditableText.set_text_contents(password_field, password):
            step.note("the field did not take the text")
        bus.pump(0.5)
    spoken["filling"] = (step.secret_spoken(password), len(password))

    total = sum(said for said, _ in spoken.values())
    run.finding(
        "password characters spoken",
        f"{total} (goal 0): "
        + ", ".join(f"{how} {said} of {length}" for how, (said, length) in spoken.items()),
    )

    with run.step("Return: signed in") as step:
        run.focus(password_field)
        run.key("Return")
        run.need("label", "General help", timeout=20)
    run.title(step, "General help")

    with run.step("Escape on the general help") as step:
        run.key("Escape")
        run.need("dialog", "Next Steps")

    with run.step("Return on 'Continue' of 'Next Steps'") as step:
        run.focus(run.need("push button", "Continue"))
        run.key("Return")
        run.need("push button", "Load a tournament from database", timeout=20)
    run.title(step, "Tournament Detail")
