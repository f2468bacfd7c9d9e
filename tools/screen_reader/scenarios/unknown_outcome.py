"""A Save while the site does not answer: the unknown outcome."""
import hear

TITLE = "Unknown outcome"

NOT_KNOWN = "The action may have been carried out; whether it was is not known."


def play(run):
    with run.step("Press the settings tab 'Name & Type'"):
        run.press(run.need("page tab", "Name & Type"))
        save = run.need("push button", "Save")

    with run.step("Move the focus to 'Save'"):
        run.focus(save)

    run.site.pause()
    try:
        with run.step("Space on 'Save' while the site does not answer") as step:
            run.key("space")
            bar = run.wait_bar(NOT_KNOWN, hear.POST_TIMEOUT_S + 15)
            run.site.resume()
            if bar is None:
                raise hear.Failed("no message bar said the outcome is not known")
    finally:
        run.site.resume()
    run.outcome(step, NOT_KNOWN)
    run.focus_after(step, "a Save whose outcome is not known")
