"""The options sheet: its toggle, and what lies beneath it."""
import accessibility_bus as bus
import hear

TITLE = "Options sheet"


def open_sheet(run):
    sheet = run.find("dialog", "Tournament options")
    if sheet is None:
        run.press(run.need("push button", "Tournament options"))
        sheet = run.need("dialog", "Tournament options")
    return sheet


def play(run):
    with run.step("Move the focus to 'Tournament options'"):
        run.focus(run.need("push button", "Tournament options"))

    with run.step("Space on 'Tournament options': the sheet opens") as step:
        run.key("space")
        sheet = run.need("dialog", "Tournament options")
        focused = run.program.wait_focus(lambda obj: obj != sheet, 5)
    run.heard("sheet 'Tournament options': its focused control heard", step, bus.name(focused))

    toggles = [
        button
        for button in bus.descendants(sheet, "push button")
        if "registration" in bus.name(button).lower()
    ]
    if not toggles:
        raise hear.Failed("the sheet offers no registration toggle")
    toggle = bus.name(toggles[0])
    with run.step(f"Move the focus to '{toggle}'"):
        run.focus(toggles[0])

    changed = "Tournament registration status changed."
    with run.step(f"Space on '{toggle}'") as step:
        run.press_for_outcome("space", changed, timeout=40)
    run.outcome(step, changed)
    run.focus_after(step, "a toggle press")

    with run.step("Load 'Evening Padel Ladder' through the sheet"):
        open_sheet(run)
        run.press(run.need("push button", "Load a tournament from database"))
        run.press(run.need("push button", "Evening Padel Ladder"))
        run.press(run.need("page tab", "Tournament Detail"))
        run.need("push button", "Close Registration")

    with run.step("Open the sheet over the page's 'Close Registration'"):
        open_sheet(run)

    with run.step("Press 'Close Registration' beneath the sheet, through the bus"):
        beneath = run.find("push button", "Close Registration")
        since = len(run.site.lines)
        taken = beneath is not None and bus.do_action(beneath, "Press")
        went = run.wait_request("tournament-toggle", since, 5)
    run.finding(
        "'Close Registration' pressed beneath the open sheet",
        "went through: " + went[0]
        if went
        else ("refused" if not taken else "taken, but no request reached the site"),
    )

    with run.step("Escape closes the sheet"):
        run.key("Escape")
        run.wait_gone("dialog", "Tournament options")
