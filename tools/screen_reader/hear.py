"""Plays scripted scenarios on the built program with a screen reader listening,
and prints what the screen reader said at each step, with what the step measured.

Runs inside a private X server and D-Bus session (hear.sh sets them up): the
window manager, the speech server with its dummy output, the demo site, the
screen reader and the program are started here and ended here, each by the
process id it was started with.

Usage: hear.py BUILD_DIR [--keep DIR] [--only SCENARIO[,SCENARIO...]]
"""
import argparse
import collections
import importlib
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import traceback

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
if __name__ == "__main__":
    # The scenarios import this module by its name; they get this very one.
    sys.modules["hear"] = sys.modules[__name__]

import accessibility_bus as bus  # noqa: E402
import speech_log  # noqa: E402

APP_NAME = "zenqua"
# The roles a message bar may take: an alert, or a notification, which screen
# readers speak as it appears.
BAR_ROLES = ("alert", "notification")
# The order matters: each scenario starts where the one before it left the program.
SCENARIOS = [
    "first_start",
    "sign_in",
    "settings_save",
    "match_play",
    "played_games",
    "destinations",
    "options_sheet",
    "create_tournament",
    "unknown_outcome",
]
# A request that is not answered ends this soon, so that the unknown outcome
# can be provoked without a long wait.
POST_TIMEOUT_S = 6


class Failed(Exception):
    """A scenario could not get the program where it needed it."""


class Processes:
    """The programs of one run, each ended by its own process id."""

    def __init__(self, folder):
        self.folder = folder
        self.started = []

    def start(self, name, command, env, stdout=None):
        with open(os.path.join(self.folder, name + ".out"), "wb") as out:
            process = subprocess.Popen(
                command, env=env, stdout=stdout or out, stderr=out, stdin=subprocess.DEVNULL
            )
        self.started.append((name, process))
        return process

    def stop_all(self):
        for _, process in reversed(self.started):
            if process.poll() is not None:
                continue
            try:
                os.kill(process.pid, signal.SIGCONT)
                process.terminate()
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
            except ProcessLookupError:
                pass


class DemoSite:
    """The demo site on loopback, with the lines it writes for each request."""

    def __init__(self, processes, build, env):
        self.process = processes.start(
            "demo_site", [os.path.join(build, "demo_site")], env, stdout=subprocess.PIPE
        )
        self.lines = []
        self.address = self._line("demo site: ")
        account = self._line("demo account: ").split()
        self.email, self.password = account[0], account[1]
        threading.Thread(target=self._read, daemon=True).start()

    def _line(self, prefix):
        while True:
            line = self.process.stdout.readline().decode()
            if not line:
                raise Failed("the demo site ended before it named its " + prefix.strip(": "))
            if line.startswith(prefix):
                return line[len(prefix):].strip()

    def _read(self):
        for line in self.process.stdout:
            self.lines.append(line.decode().strip())

    def pause(self):
        os.kill(self.process.pid, signal.SIGSTOP)

    def resume(self):
        os.kill(self.process.pid, signal.SIGCONT)


class Step:
    """One thing the user does; prints what the screen reader said meanwhile."""

    def __init__(self, run, label):
        self.run = run
        self.label = label
        self.notes = []

    def __enter__(self):
        run = self.run
        run.settle()
        self.log_start = run.log.size()
        self.event_start = len(run.program.events) if run.program else 0
        self.request_start = len(run.site.lines)
        print(f"\n== {self.label}", flush=True)
        return self

    def __exit__(self, kind, error, trace):
        run = self.run
        run.settle()
        entries = run.log.entries(self.log_start)
        self.said = speech_log.utterances(entries)
        self.floods = speech_log.flood_lines(entries)
        self.received = speech_log.received_events(entries, APP_NAME)
        self.entries = entries
        program = run.program
        self.events = program.events[self.event_start:] if program else []
        self.requests = run.site.lines[self.request_start:]
        for text in self.said:
            print(f"   said: {text!r}")
        if not self.said:
            print("   said: nothing")
        if self.floods:
            print(f"   screen reader: {len(self.floods)} lines of 'due to flood'")
        for request in self.requests:
            print(f"   site: {request}")
        for name in self.dialogs():
            print(f"   dialog shown: '{name}'" if name else "   dialog shown: without a name")
        for bar in self.bars():
            print(f"   message bar: '{bar}': {self.bar_verdict(bar)}")
        if program:
            chain = self.focus_chain()
            if chain:
                print("   focus went: " + " -> ".join(chain))
            print(f"   focus: {run.where_focus_is()}")
        for note in self.notes:
            print(f"   {note}")
        if kind is not None and issubclass(kind, Failed):
            print(f"   could not go on: {error}")
        return False

    def note(self, text):
        self.notes.append(text)

    def spoken(self, text):
        """Whether the screen reader said the text, whole, in one of its utterances."""
        folded = " ".join(text.casefold().split()).rstrip(".")
        return any(folded in " ".join(said.casefold().split()) for said in self.said)

    def title_spoken(self, title):
        """Whether an utterance gave the page's title as a title: alone, or with
        the role of a page, a panel or a heading, not as the name of some other
        control."""
        folded = title.casefold()
        for said in self.said:
            text = " ".join(said.casefold().split()).rstrip(".")
            if text == folded or text.startswith(folded + ". "):
                return True
            rest = text[len(folded):].split() if text.startswith(folded + " ") else []
            if rest and rest[0] in ("heading", "page", "panel", "frame", "window", "dialog"):
                if rest[:2] != ["page", "tab"]:
                    return True
        return False

    def dialogs(self):
        """The dialogs that showed, named as the screen reader received them."""
        return _names(_appearances(self.received, "dialog"), keep_empty=True)

    def bars(self):
        """The message bars that appeared, with their whole text."""
        return _names(_appearances(self.events, BAR_ROLES), keep_empty=False)

    def focus_chain(self):
        return [
            f"{event.role} '{event.name}'" if event.name else f"unnamed {event.role}"
            for event in self.received
            if event.kind == "object:state-changed:focused" and event.detail == 1
        ]

    def bar_shown_at(self, text):
        """The index in this step's events of the bar's appearance, or None."""
        return _first_named(_appearances(self.events, BAR_ROLES), text)

    def bar_received_at(self, text):
        """The index in what the screen reader received of the bar's appearance."""
        return _first_named(_appearances(self.received, BAR_ROLES), text)

    def bar_verdict(self, text):
        if self.spoken(text):
            return "spoken"
        if self.bar_received_at(text) is None:
            return "not spoken (its event never reached the screen reader)"
        if any(
            speech_log.dequeued(self.entries, "object:state-changed:showing", role, text)
            for role in BAR_ROLES
        ):
            return "not spoken (the screen reader took its event and said nothing)"
        return "not spoken (the screen reader dropped its event unread)"

    def secret_spoken(self, secret):
        """How many characters of the hidden text the screen reader said."""
        count = 0
        for said in self.said:
            text = said.strip()
            if text and text in secret:
                count += len(text)
        return count


def _appearances(events, roles):
    """The events (with their index) in which a control of one of the roles came
    into view."""
    roles = (roles,) if isinstance(roles, str) else roles
    return [
        (index, event)
        for index, event in enumerate(events)
        if event.role in roles and event.kind == "object:state-changed:showing" and event.detail == 1
    ]


def _names(appearances, keep_empty):
    names = []
    for _, event in appearances:
        if (event.name or keep_empty) and event.name not in names:
            names.append(event.name)
    return names


def _first_named(appearances, text):
    for index, event in appearances:
        if speech_log.names_match(event.name, text):
            return index
    return None


class Run:
    def __init__(self, build, folder):
        self.build = build
        self.folder = folder
        self.processes = Processes(folder)
        self.findings = []
        self.program = None
        self.env = self._environment()
        self.log = speech_log.SpeechLog(os.path.join(folder, "screen_reader.log"))

    def _environment(self):
        env = dict(os.environ)
        for part in ("home", "config", "data", "cache", "runtime"):
            os.makedirs(os.path.join(self.folder, part), mode=0o700, exist_ok=True)
        env.update(
            HOME=os.path.join(self.folder, "home"),
            XDG_CONFIG_HOME=os.path.join(self.folder, "config"),
            XDG_DATA_HOME=os.path.join(self.folder, "data"),
            XDG_CACHE_HOME=os.path.join(self.folder, "cache"),
            XDG_RUNTIME_DIR=os.path.join(self.folder, "runtime"),
            GSETTINGS_BACKEND="memory",
            no_proxy="127.0.0.1,localhost",
            NO_PROXY="127.0.0.1,localhost",
        )
        return env

    # -- the programs -------------------------------------------------------

    def start_services(self):
        if shutil.which("openbox"):
            # A window manager gives the window the input focus when it maps, as
            # a desktop does; without one the window would start unfocused.
            self.processes.start("window_manager", ["openbox", "--sm-disable"], self.env)
        speechd = os.path.join(self.env["XDG_CONFIG_HOME"], "speech-dispatcher")
        os.makedirs(speechd, exist_ok=True)
        with open(os.path.join(speechd, "speechd.conf"), "w") as conf:
            conf.write('AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\n')
        self.processes.start("speech_server", ["speech-dispatcher", "-s", "-t", "0"], self.env)
        self.site = DemoSite(self.processes, self.build, self.env)
        self.processes.start(
            "screen_reader_console",
            [
                "/usr/bin/python3",
                os.path.join(HERE, "orca_with_log.py"),
                self.log.path,
                "-u",
                os.path.join(self.folder, "screen_reader_settings"),
                "-d",
                "braille",
            ],
            self.env,
        )
        end = time.monotonic() + 30
        while time.monotonic() < end:
            if os.path.exists(self.log.path):
                with open(self.log.path, encoding="utf-8", errors="replace") as log:
                    if "ORCA: Startup complete" in log.read():
                        break
            time.sleep(0.2)
        else:
            raise Failed("the screen reader did not start")
        self.program = bus.Program(APP_NAME)
        self.log.wait_quiet(pump=bus.pump)

    def start_program(self):
        env = dict(self.env)
        program_home = os.path.join(self.folder, "program")
        for part in ("config", "data", "cache"):
            os.makedirs(os.path.join(program_home, part), exist_ok=True)
        env.update(
            XDG_CONFIG_HOME=os.path.join(program_home, "config"),
            XDG_DATA_HOME=os.path.join(program_home, "data"),
            XDG_CACHE_HOME=os.path.join(program_home, "cache"),
            ZQ_DEFAULT_SITE=self.site.address,
            ZQ_POST_TIMEOUT_S=str(POST_TIMEOUT_S),
            QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
        )
        env.pop("ZQ_DIRECTORY_REGISTRATION_ENDPOINT", None)
        self.processes.start("program", [os.path.join(self.build, "zenqua")], env)
        if not bus.wait_until(self.program.application, 30):
            raise Failed("the program did not appear on the accessibility bus")

    def stop(self):
        if self.program:
            self.program.close()
        self.processes.stop_all()

    # -- what a scenario does -------------------------------------------------

    def keep_tree(self, name):
        """Keeps what the program showed when a scenario stopped, for --keep."""
        if self.program is None:
            return
        with open(os.path.join(self.folder, f"tree-{name}.txt"), "w") as out:
            out.write(self.program.dump(only_showing=False))

    def step(self, label):
        return Step(self, label)

    def settle(self):
        """Waits until the screen reader has worked through what the program sent."""
        self.log.wait_quiet(pump=bus.pump)

    def finding(self, topic, text):
        self.findings.append((topic, text))

    def key(self, *keys):
        for key in keys:
            subprocess.run(["xdotool", "key", "--clearmodifiers", key], env=self.env, check=True)
            bus.pump(0.25)

    def type(self, text, delay_ms=120):
        subprocess.run(
            ["xdotool", "type", "--delay", str(delay_ms), text], env=self.env, check=True
        )
        bus.pump(0.3)

    def paste(self, text):
        """Puts the text on the clipboard and pastes it with Ctrl+V."""
        owner = subprocess.Popen(
            ["xclip", "-quiet", "-selection", "clipboard"],
            env=self.env,
            stdin=subprocess.PIPE,
            stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL,
        )
        owner.stdin.write(text.encode())
        owner.stdin.close()
        time.sleep(0.3)
        try:
            self.key("ctrl+v")
            bus.pump(0.5)
        finally:
            owner.terminate()
            owner.wait()

    def click(self, obj):
        extents = bus.Atspi.Component.get_extents(obj, bus.Atspi.CoordType.SCREEN)
        x = extents.x + extents.width // 2
        y = extents.y + extents.height // 2
        subprocess.run(
            ["xdotool", "mousemove", str(x), str(y), "click", "1"], env=self.env, check=True
        )
        bus.pump(0.3)

    def press(self, obj, action="Press"):
        """Carries out an action through the accessibility bus, as assistive
        technology does; used to get somewhere, not to measure a press."""
        if obj is None or not bus.do_action(obj, action):
            raise Failed(f"could not {action.lower()} {bus.describe(obj)}")
        bus.pump(0.3)

    def focus(self, obj):
        """Moves the keyboard focus to a control, to set up a keyboard press."""
        if obj is None:
            raise Failed("nothing to focus")
        bus.Atspi.Component.grab_focus(obj)
        if not bus.wait_until(lambda: self.program.focused() == obj, 5):
            raise Failed(f"the focus did not go to {bus.describe(obj)}")

    def find(self, role=None, label=None, contains=False):
        return self.program.find(role, label, contains=contains)

    def need(self, role=None, label=None, contains=False, timeout=15.0):
        found = self.program.wait_for(role, label, timeout, contains)
        if found is None:
            what = f"{role} '{label}'" if label else role
            raise Failed(f"no {what} showed")
        return found

    def wait_gone(self, role, label, timeout=15.0):
        return bus.wait_until(lambda: self.find(role, label) is None, timeout)

    def wait_bar(self, text, timeout=15.0):
        return bus.wait_until(
            lambda: next(
                (found for role in BAR_ROLES
                 if (found := self.find(role, text, contains=True)) is not None),
                None,
            ),
            timeout,
        )

    def wait_request(self, route, since, timeout=10.0):
        return bus.wait_until(
            lambda: [line for line in self.site.lines[since:] if route in line], timeout
        )

    def press_for_outcome(self, key, text, timeout=20.0):
        """Presses a key that asks the site for something, waits for the message
        bar with the outcome and then for the reload of the tournament that
        follows it, so that the focus is measured where the press left it."""
        since = len(self.site.lines)
        self.key(key)
        bar = self.wait_bar(text, timeout)
        if bar is None:
            raise Failed(f"no message bar said '{text}'")
        self.wait_request("GET /zenqua/v1/tournament-detail/", since, timeout)
        return bar

    def tab_to(self, predicate, presses=40):
        for _ in range(presses):
            focused = self.program.focused()
            if focused is not None and predicate(focused):
                return focused
            self.key("Tab")
        raise Failed("Tab did not reach the control")

    # -- how a scenario records what it measured ---------------------------------

    def outcome(self, step, text):
        """Records whether an outcome the user must hear was shown and spoken."""
        bars = [bar for bar in step.bars() if text in bar]
        if bars:
            verdict = step.bar_verdict(bars[0])
        elif self.program.find(None, text, contains=True) is not None:
            verdict = "shown in the page; " + ("spoken" if step.spoken(text) else "not spoken")
        elif step.spoken(text):
            verdict = "spoken"
        else:
            verdict = "not shown"
        self.finding(f"outcome '{text}'", verdict)
        return verdict

    def events_to_bar(self, step, text, what):
        """Records how many events came from the press to the message bar's
        appearance, how many until the program fell quiet, and whether the screen
        reader gave up on a flood."""
        shown = step.bar_shown_at(text)
        heard = step.bar_received_at(text)
        to_bar = "bar never shown" if shown is None else str(shown + 1)
        to_bar_heard = "bar never received" if heard is None else str(heard + 1)
        self.finding(
            f"{what}: events from the press to the bar",
            f"{to_bar} on the bus ({to_bar_heard} received by the screen reader)",
        )
        kinds = collections.Counter(event.kind for event in step.events)
        self.finding(
            f"{what}: events from the press until quiet",
            f"{len(step.events)} on the bus ({len(step.received)} received): "
            + ", ".join(f"{count} {kind}" for kind, count in kinds.most_common(4)),
        )
        self.finding(
            f"{what}: flood in the screen reader's log",
            f"yes, {len(step.floods)} lines" if step.floods else "no",
        )

    def where_focus_is(self):
        """The control the program last announced as focused (the one the screen
        reader follows), and the one its tree marks, where they differ."""
        announced = self.program.focus
        marked = self.program.focused()
        text = bus.describe(announced)
        if marked is not None and marked != announced:
            text += f" (the tree marks {bus.describe(marked)})"
        return text

    def focus_after(self, step, what):
        self.finding(f"focus after {what}", self.where_focus_is())

    def heard(self, topic, step, text):
        """Records whether the screen reader said the text during the step."""
        self.finding(topic, f"'{text}': " + ("yes" if text and step.spoken(text) else "no"))

    def title(self, step, title):
        self.finding(f"page title '{title}' heard", "yes" if step.title_spoken(title) else "no")


def print_findings(findings):
    print("\n== Findings")
    width = max((len(topic) for topic, _ in findings), default=0)
    for topic, text in findings:
        print(f"   {topic.ljust(width)}  {text}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build")
    parser.add_argument("--keep", help="copy the logs of the run to this folder")
    parser.add_argument("--only", help="the scenarios to play, comma separated, in order")
    args = parser.parse_args()
    names = args.only.split(",") if args.only else SCENARIOS
    folder = tempfile.mkdtemp(prefix="screen-reader-")
    run = Run(os.path.abspath(args.build), folder)
    started = time.monotonic()
    status = 0
    try:
        run.start_services()
        for name in names:
            scenario = importlib.import_module("scenarios." + name)
            print(f"\n#### {scenario.TITLE}", flush=True)
            try:
                scenario.play(run)
            except Failed as error:
                print(f"   scenario stopped: {error}")
                run.keep_tree(name)
                run.finding(scenario.TITLE, f"stopped: {error}")
                status = 1
            except Exception:
                traceback.print_exc()
                run.finding(scenario.TITLE, "stopped: the tool failed (see above)")
                status = 1
    except Failed as error:
        print(f"could not start: {error}")
        status = 1
    finally:
        run.stop()
        print_findings(run.findings)
        print(f"\nthe run took {time.monotonic() - started:.0f} s")
        if args.keep:
            shutil.copytree(folder, args.keep, dirs_exist_ok=True, ignore=_sockets)
            print(f"logs kept in {args.keep}")
        shutil.rmtree(folder, ignore_errors=True)
    return status


def _sockets(folder, names):
    return [name for name in names if name == "runtime"]


if __name__ == "__main__":
    sys.exit(main())
