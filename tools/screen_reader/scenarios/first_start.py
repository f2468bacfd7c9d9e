"""The first start: the language dialog, the introduction, the site choice."""
import accessibility_bus as bus
import hear

TITLE = "First start"


def play(run):
    with run.step("The program starts for the first time: the language dialog") as step:
        run.start_program()
        run.need("dialog", "Select Language", timeout=30)
        focused = run.program.wait_focus(lambda obj: bus.role(obj) == "push button", 15)
    run.heard("first start: the language dialog heard", step, "Select Language")
    run.heard("first start: its focused control heard", step, bus.name(focused))
    run.focus_after(step, "the first start")

    with run.step("Return on the focused language"):
        run.key("Return")
        run.need("push button", "Skip")

    with run.step("Return on 'Skip' of the introduction") as step:
        run.key("Return")
        run.need("label", "Website Selection")
    run.title(step, "Website Selection")

    with run.step("Tab to 'Continue'"):
        run.tab_to(lambda obj: bus.name(obj) == "Continue")

    with run.step("Return on 'Continue': the site choice") as step:
        run.key("Return")
        run.need("combo box", "Select a website from the list")
        run.wait_bar("Location services are disabled.", 10)
    run.outcome(step, "Location services are disabled.")

    with run.step("Open the site drop-down and pick the demo site"):
        combo = run.need("combo box", "Select a website from the list")
        run.tab_to(lambda obj: obj == combo)
        run.key("alt+Down")
        run.need("list item", run.site.address, timeout=10)
        run.key("Return")
        if not bus.wait_until(lambda: run.site.address in bus.name(combo), 5):
            raise hear.Failed("the drop-down did not take the demo site")

    with run.step("Tab to 'Continue'"):
        run.tab_to(lambda obj: bus.name(obj) == "Continue")

    with run.step("Return on 'Continue': the site is taken (busy indicator)") as step:
        run.key("Return")
        run.need("push button", "Sign in with email", timeout=30)
    dialogs = step.dialogs()
    run.finding(
        "busy indicator after 'Continue' on the site choice",
        ", ".join(f"dialog '{name}'" if name else "dialog without a name" for name in dialogs)
        or "no dialog",
    )

    with run.step("Return on 'Sign in with email'") as step:
        run.focus(run.need("push button", "Sign in with email"))
        run.key("Return")
        run.need("label", "Player login")
    run.title(step, "Player login")
