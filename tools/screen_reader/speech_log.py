"""Reads the screen reader's debug log: what it said, and what it did with events.

Offsets are byte offsets of whole lines, so that a step can take the lines
written while it ran.
"""
import collections
import os
import re
import time

_STAMP = re.compile(r"^\d\d:\d\d:\d\d\.\d{6} - ")
_SPEECH = re.compile(r"^SPEECH OUTPUT: '(.*?)'(?: voice=\S+)?\s?(\[?\{.*)?$", re.S)
_RECEIVED = re.compile(
    r"^EVENT MANAGER: (\S+) for \[(.*?) \| (.*?)\] in \[application \| (.*?)\] \((-?\d+),",
    re.S,
)
Received = collections.namedtuple("Received", "kind role name detail")
_DEQUEUED = re.compile(r"^EVENT MANAGER: Dequeued (\S+) \[(.*?) \| (.*?)\] \(", re.S)
FLOOD_LINES = (
    "EVENT MANAGER: Not processing this event due to flood.",
    "EVENT MANAGER: Pruning event queue due to flood.",
)


class SpeechLog:
    def __init__(self, path):
        self.path = path

    def size(self):
        """The offset just past the last whole line written so far."""
        try:
            with open(self.path, "rb") as log:
                data = log.read()
        except FileNotFoundError:
            return 0
        end = data.rfind(b"\n")
        return end + 1 if end >= 0 else 0

    def entries(self, start, end=None):
        """The log's entries between two offsets: one text per stamped line,
        with its continuation lines joined to it."""
        with open(self.path, "rb") as log:
            log.seek(start)
            data = log.read() if end is None else log.read(max(0, end - start))
        text = data.decode("utf-8", errors="replace")
        entries = []
        for line in text.split("\n"):
            stamp = _STAMP.match(line)
            if stamp:
                entries.append(line[stamp.end():])
            elif line.startswith(" " * 18) and entries:
                entries[-1] += "\n" + line.strip()
            elif line.strip():
                # Unstamped lines (tracebacks, processing banners) end an entry.
                entries.append("")
        return [entry for entry in entries if entry]

    def wait_quiet(self, quiet=1.2, timeout=20.0, pump=None):
        """Waits until nothing has been written for `quiet` seconds."""
        end = time.monotonic() + timeout
        last_size = -1
        last_change = time.monotonic()
        while time.monotonic() < end:
            if pump:
                pump()
            try:
                size = os.path.getsize(self.path)
            except FileNotFoundError:
                size = 0
            now = time.monotonic()
            if size != last_size:
                last_size = size
                last_change = now
            elif now - last_change >= quiet:
                return True
            time.sleep(0.05)
        return False


def utterances(entries):
    """What was spoken, in order."""
    said = []
    for entry in entries:
        if not entry.startswith("SPEECH OUTPUT: "):
            continue
        match = _SPEECH.match(entry)
        said.append(match.group(1) if match else entry[len("SPEECH OUTPUT: "):])
    return said


def flood_lines(entries):
    return [entry for entry in entries if entry in FLOOD_LINES]


def received_events(entries, app_name):
    """The events the screen reader received from the program, with the role and
    name their source had when it received them."""
    out = []
    for entry in entries:
        match = _RECEIVED.match(entry)
        if match and match.group(4) == app_name:
            kind, role, name = match.group(1, 2, 3)
            out.append(Received(kind, role, name, int(match.group(5))))
    return out


def _words(text):
    return " ".join(text.split())


def names_match(logged, text):
    """Whether a name as the log gives it is, or holds, the text. The log cuts
    long names short and marks the cut with "(...)"."""
    logged, text = _words(logged), _words(text)
    if logged.endswith("(...)"):
        kept = logged[: -len("(...)")].rstrip()
        return text.startswith(kept) or text in kept
    return text in logged


def dequeued(entries, kind, role, text):
    """Whether the screen reader took such an event off its queue to present it."""
    for entry in entries:
        match = _DEQUEUED.match(entry)
        if match and match.group(1) == kind and match.group(2) == role:
            if names_match(match.group(3), text):
                return True
    return False
