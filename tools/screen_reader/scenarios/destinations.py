"""The bottom destinations, clicked with the mouse."""
import accessibility_bus as bus

TITLE = "Bottom destinations"


def play(run):
    for destination, title in (("Players", "Players"), ("Tournaments", "Tournament Detail")):
        with run.step(f"Mouse click on the bottom destination '{destination}'") as step:
            tab = run.need("page tab", destination)
            run.click(tab)
            bus.wait_until(lambda: bus.has_state(tab, bus.Atspi.StateType.SELECTED), 10)
        run.title(step, title)
        run.focus_after(step, f"a click on '{destination}'")
