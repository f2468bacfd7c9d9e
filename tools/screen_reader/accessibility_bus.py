"""What the program shows on the accessibility bus, and the events it sends.

The program is found by its application name; its controls by role and name.
Events are counted for the kinds a screen reader listens for, so that a count
is what the screen reader had to work through.
"""
import collections
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# The kinds of event the screen reader's default script listens for: the
# program sends only the kinds some client asked for, so listening for more
# would change what is measured.
LISTENED_EVENTS = [
    "focus:",
    "object:property-change:accessible-name",
    "object:property-change:accessible-description",
    "object:property-change:accessible-value",
    "object:text-caret-moved",
    "object:text-changed:delete",
    "object:text-changed:insert",
    "object:active-descendant-changed",
    "object:children-changed:add",
    "object:children-changed:remove",
    "object:state-changed:active",
    "object:state-changed:busy",
    "object:state-changed:focused",
    "object:state-changed:showing",
    "object:state-changed:checked",
    "object:state-changed:pressed",
    "object:state-changed:indeterminate",
    "object:state-changed:expanded",
    "object:state-changed:selected",
    "object:state-changed:sensitive",
    "object:text-attributes-changed",
    "object:text-selection-changed",
    "object:selection-changed",
    "object:value-changed",
    "object:column-reordered",
    "object:row-reordered",
    "window:activate",
    "window:deactivate",
    "window:create",
    "window:destroy",
]


Event = collections.namedtuple("Event", "time kind role name detail")


def pump(seconds=0.0):
    """Lets the bus deliver what is waiting, for at least the given time."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if time.monotonic() >= end:
            return
        time.sleep(0.01)


def wait_until(predicate, timeout=10.0):
    """Pumps the bus until predicate() gives a true value; returns it, or None."""
    end = time.monotonic() + timeout
    while True:
        pump()
        try:
            value = predicate()
        except GLib.Error:
            value = None
        if value:
            return value
        if time.monotonic() >= end:
            return None
        time.sleep(0.05)


def _states(obj):
    try:
        return obj.get_state_set()
    except GLib.Error:
        return None


def has_state(obj, state):
    states = _states(obj)
    return bool(states and states.contains(state))


def showing(obj):
    return has_state(obj, Atspi.StateType.SHOWING)


def role(obj):
    try:
        return obj.get_role_name()
    except GLib.Error:
        return "gone"


def name(obj):
    try:
        return obj.get_name() or ""
    except GLib.Error:
        return ""


def describe(obj):
    """How a person would tell the control: its role and name."""
    if obj is None:
        return "nothing"
    label = name(obj)
    return f"{role(obj)} '{label}'" if label else f"unnamed {role(obj)}"


def children(obj):
    try:
        count = obj.get_child_count()
    except GLib.Error:
        return []
    out = []
    for i in range(count):
        try:
            child = obj.get_child_at_index(i)
        except GLib.Error:
            continue
        if child is not None:
            out.append(child)
    return out


def descendants(obj, role_name=None, label=None, contains=False):
    """The controls below obj, in reading order, of the given role and name."""
    found = []
    stack = list(reversed(children(obj)))
    while stack:
        current = stack.pop()
        text = name(current)
        if role_name in (None, role(current)) and (
            label is None or (label in text if contains else text == label)
        ):
            found.append(current)
        stack.extend(reversed(children(current)))
    return found


def actions(obj):
    try:
        count = Atspi.Action.get_n_actions(obj)
    except (GLib.Error, TypeError):
        return []
    return [Atspi.Action.get_action_name(obj, i) for i in range(count)]


def do_action(obj, action_name):
    """Carries out the named action as an assistive program would; True when offered."""
    for index, offered in enumerate(actions(obj)):
        if offered.lower() == action_name.lower():
            try:
                return bool(Atspi.Action.do_action(obj, index))
            except GLib.Error:
                return False
    return False


def text_of(obj):
    try:
        count = Atspi.Text.get_character_count(obj)
        return Atspi.Text.get_text(obj, 0, count)
    except (GLib.Error, TypeError):
        return None


class Program:
    """The program under test on the accessibility bus."""

    def __init__(self, app_name):
        self.app_name = app_name
        self.events = []
        # Where the keyboard focus went, as the program announced it.
        self.focus = None
        self._listener = Atspi.EventListener.new(self._on_event)
        for kind in LISTENED_EVENTS:
            self._listener.register(kind)

    def close(self):
        for kind in LISTENED_EVENTS:
            try:
                self._listener.deregister(kind)
            except GLib.Error:
                pass

    def _on_event(self, event):
        try:
            if event.sender is None or name(event.sender) != self.app_name:
                return
            source = event.source
            record = Event(time.monotonic(), event.type, role(source), name(source), event.detail1)
            self.events.append(record)
            if record.kind == "object:state-changed:focused" and record.detail == 1:
                self.focus = source
        except GLib.Error:
            return

    def application(self):
        desktop = Atspi.get_desktop(0)
        for app in children(desktop):
            if name(app) == self.app_name:
                return app
        return None

    def walk(self, only_showing=True):
        """Every control of the program, depth first; hidden branches are left out."""
        app = self.application()
        if app is None:
            return
        stack = [app]
        while stack:
            obj = stack.pop()
            if only_showing and obj is not app and not showing(obj):
                continue
            yield obj
            stack.extend(reversed(children(obj)))

    def find_all(self, role_name=None, label=None, only_showing=True, contains=False):
        found = []
        for obj in self.walk(only_showing):
            if role_name is not None and role(obj) != role_name:
                continue
            if label is not None:
                text = name(obj)
                if (label not in text) if contains else (text != label):
                    continue
            found.append(obj)
        return found

    def find(self, role_name=None, label=None, only_showing=True, contains=False):
        found = self.find_all(role_name, label, only_showing, contains)
        return found[0] if found else None

    def wait_for(self, role_name=None, label=None, timeout=15.0, contains=False):
        return wait_until(lambda: self.find(role_name, label, contains=contains), timeout)

    def focused(self):
        """The focused control: the one the program last announced, while it still
        says so; else the innermost one the tree marks as focused."""
        if self.focus is not None and has_state(self.focus, Atspi.StateType.FOCUSED):
            return self.focus
        marked = [obj for obj in self.walk() if has_state(obj, Atspi.StateType.FOCUSED)]
        return marked[-1] if marked else None

    def wait_focus(self, predicate, timeout=10.0):
        """Waits until the focused control is one the predicate accepts; returns it."""

        def accepted():
            focused = self.focused()
            return focused if focused is not None and predicate(focused) else None

        return wait_until(accepted, timeout)

    def dump(self, only_showing=True):
        """The tree as indented lines: role, name, states that matter, actions."""
        app = self.application()
        lines = []

        def visit(obj, depth):
            if only_showing and depth > 0 and not showing(obj):
                return
            marks = [
                s
                for s in ("focused", "selected", "checked", "modal", "sensitive")
                if has_state(obj, getattr(Atspi.StateType, s.upper()))
            ]
            offered = actions(obj)
            lines.append(
                "  " * depth
                + describe(obj)
                + (" [" + ",".join(marks) + "]" if marks else "")
                + (" {" + ",".join(offered) + "}" if offered else "")
            )
            for child in children(obj):
                visit(child, depth + 1)

        if app is not None:
            visit(app, 0)
        return "\n".join(lines)
