#!/usr/bin/python3
"""Looks at the real vowlix over AT-SPI, as a screen reader does.

Turns the screen reader flag on, listens for state changes as a screen
reader does, starts the program given as the first argument, and finds its
window on the accessibility bus. Checks that the window is the one frame,
the panel inside it a panel, that the two captions label the rules list
and the letter-set box, that the link strip is a link named by
its text whose action opens the address, and that each rule is a check box
that its action ticks and unticks, telling the listeners each time. The
link's address is opened through the fake xdg-open that the caller put on
PATH, which writes it to the file named by the second argument. The third
argument is ui/link_settings.h, for the link's text.
"""
import os
import re
import subprocess
import sys
import time

import dbus

ACCESSIBLE = "org.a11y.atspi.Accessible"
ACTION = "org.a11y.atspi.Action"
TEXT = "org.a11y.atspi.Text"
PROPERTIES = "org.freedesktop.DBus.Properties"
LABEL_FOR, LABELLED_BY = 1, 2
STATE_CHECKED = 4
# What Qt's bridge calls a message box's role, and what AT-SPI does.
NOTICE_ROLES = ("alert message", "alert")

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


def read(path):
    if not os.path.exists(path):
        return ""
    with open(path, encoding="utf-8") as f:
        return f.read().strip()


def link_text(header):
    with open(header, encoding="utf-8") as f:
        return re.search(r'kLinkText = "([^"]*)"', f.read()).group(1)


def link_address(header):
    with open(header, encoding="utf-8") as f:
        return re.search(r'kLinkAddress = "([^"]*)"', f.read()).group(1)


class Node:
    def __init__(self, bus, ref):
        self.bus, self.name, self.path = bus, str(ref[0]), str(ref[1])
        self.obj = bus.get_object(self.name, self.path)

    def __eq__(self, other):
        return (self.name, self.path) == (other.name, other.path)

    def call(self, method, *args, interface=ACCESSIBLE, **options):
        return getattr(dbus.Interface(self.obj, interface), method)(*args, **options)

    def prop(self, interface, name):
        return self.obj.Get(interface, name, dbus_interface=PROPERTIES)

    @property
    def label(self):
        return str(self.prop(ACCESSIBLE, "Name"))

    @property
    def description(self):
        return str(self.prop(ACCESSIBLE, "Description"))

    def text(self):
        return str(self.call("GetText", 0, -1, interface=TEXT))

    def caret(self):
        return int(self.prop(TEXT, "CaretOffset"))

    @property
    def role(self):
        return str(self.call("GetRoleName"))

    def children(self):
        return [Node(self.bus, ref) for ref in self.call("GetChildren")]

    def relations(self, kind):
        return [Node(self.bus, ref) for t, targets in self.call("GetRelationSet") if t == kind for ref in targets]

    def checked(self):
        return bool(int(self.call("GetState")[0]) & (1 << STATE_CHECKED))

    def actions(self):
        return [str(a[0]) for a in self.call("GetActions", interface=ACTION)]

    def act(self, index):
        self.call("DoAction", index, interface=ACTION)

    def act_and_go_on(self, index):
        """The action, without waiting for it: a press that opens a modal
        notice returns only when the notice is closed."""
        self.call("DoAction", index, interface=ACTION, ignore_reply=True)

    def walk(self):
        yield self
        for child in self.children():
            yield from child.walk()


def wait_for(condition, seconds=60.0):
    """The condition's first true value; an object that goes away while the
    window is still being built only means another try."""
    deadline = time.monotonic() + seconds
    while True:
        try:
            value = condition()
        except dbus.DBusException:
            value = None
        if value or time.monotonic() >= deadline:
            return value
        time.sleep(0.1)


def find_program(bus):
    registry = Node(bus, ("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root"))
    for app in registry.children():
        try:
            if app.label == "vowlix" and app.children():
                return app
        except dbus.DBusException:
            pass
    return None


def checked_changes(log, path):
    """The values of each "checked" state change of the object at `path`,
    in order, from dbus-monitor's log."""
    values, lines = [], read(log).splitlines()
    for i, line in enumerate(lines):
        if "member=StateChanged" in line and f"path={path};" in line and i + 2 < len(lines):
            if lines[i + 1].strip() == 'string "checked"':
                values.append(int(lines[i + 2].split()[-1]))
    return values


def text_changes(log, path):
    """The kinds ("insert", "delete") of each text change the object at
    `path` told, in order, from dbus-monitor's log."""
    kinds, lines = [], read(log).splitlines()
    for i, line in enumerate(lines):
        if "member=TextChanged" in line and f"path={path};" in line and i + 1 < len(lines):
            kinds.append(lines[i + 1].split('"')[1])
    return kinds


def main():
    program, opened_file, header = sys.argv[1:4]
    events_log = os.path.join(os.path.dirname(opened_file), "state-changes.log")
    session = dbus.SessionBus()
    a11y_bus = session.get_object("org.a11y.Bus", "/org/a11y/bus")
    dbus.Interface(a11y_bus, PROPERTIES).Set("org.a11y.Status", "ScreenReaderEnabled", True)
    address = dbus.Interface(a11y_bus, "org.a11y.Bus").GetAddress()
    bus = dbus.bus.BusConnection(address)
    registry = bus.get_object("org.a11y.atspi.Registry", "/org/a11y/atspi/registry")
    for event in ("object:state-changed", "object:text-changed"):
        dbus.Interface(registry, "org.a11y.atspi.Registry").RegisterEvent(event, dbus.Array([], signature="s"), "")
    with open(events_log, "w", encoding="utf-8") as log:
        monitor = subprocess.Popen(["dbus-monitor", "--address", address,
                                    "type='signal',interface='org.a11y.atspi.Event.Object',member='StateChanged'",
                                    "type='signal',interface='org.a11y.atspi.Event.Object',member='TextChanged'"],
                                   stdout=log)
    process = subprocess.Popen([program])
    try:
        app = wait_for(lambda: find_program(bus))
        if app is None:
            print("vowlix did not appear on the accessibility bus")
            return 1
        nodes = wait_for(lambda: [n for n in app.walk() if n.role == "list"] and list(app.walk()))
        if not nodes:
            print("vowlix's window never showed its rules list on the accessibility bus")
            return 1

        # One window, the top level; nothing window-like inside it.
        windows = app.children()
        check([w.role for w in windows] == ["frame"], f"the program's windows are {[w.role for w in windows]}")
        check(windows and windows[0].label == "Vowlix", "the frame is named Vowlix")
        inner = [n.role for n in nodes[2:] if n.role in ("frame", "window", "dialog")]
        check(not inner, f"window-like objects inside the window: {inner}")
        panels = [n for n in nodes if n in windows[0].children() and n.role == "panel"]
        check(len(panels) == 1, "the panel is a panel, straight inside the window")

        def one(role, label):
            found = [n for n in nodes if n.role == role and n.label == label]
            check(len(found) == 1, f"one {role} named {label!r}, found {len(found)}")
            return found[0] if found else None

        for caption, role, control in (("Rules", "list", "Rules"), ("Letter sets to test", "text", "Letter sets to test")):
            label, named = one("label", caption), one(role, control)
            if label and named:
                check(label in named.relations(LABELLED_BY), f"{control!r} is labelled by {caption!r}")
                check(named in label.relations(LABEL_FOR), f"{caption!r} labels {control!r}")

        link = one("link", link_text(header))
        if link:
            check(link.actions() == ["Press"], f"the link's actions are {link.actions()}")
            link.act(0)
            opened = wait_for(lambda: read(opened_file))
            check(opened == link_address(header), f"the link's action opened {opened!r}")

        rules = one("list", "Rules")
        rows = rules.children() if rules else []
        check(len(rows) == 2, f"two rules, found {len(rows)}")
        for row in rows:
            check(row.role == "check box", f"rule {row.label!r} is a {row.role}")
            check(row.actions()[:1] == ["Toggle"], f"rule {row.label!r} has actions {row.actions()}")
            check(not row.checked(), f"rule {row.label!r} starts unticked")
            row.act(0)
            check(wait_for(row.checked, 5), f"rule {row.label!r} ticked by its action")
            row.act(0)
            check(wait_for(lambda: not row.checked(), 5), f"rule {row.label!r} unticked by its action")
        for row in rows:
            told = wait_for(lambda: checked_changes(events_log, row.path) == [1, 0] and [1, 0], 5)
            check(told, f"rule {row.label!r}: listeners told {checked_changes(events_log, row.path)}, not [1, 0]")

        search, results = one("push button", "Search"), one("text", "Results")
        if search and results and len(rows) == 2:
            for row in rows:  # the sample's one solution needs both rules
                row.act(0)
            search.act_and_go_on(0)
            notice = wait_for(lambda: [n for a in [find_program(bus)] for n in a.children() if n.role in NOTICE_ROLES], 20)
            check(notice, "the search's notice appeared as an alert")
            if notice:
                said = notice[0].text()
                check(said.startswith("Solution!!\nRule 2 "), f"the notice's own text is {said!r}")
                ok = [n for n in notice[0].walk() if n.role == "push button"]
                check(len(ok) == 1, "the notice has one button")
                if ok:
                    ok[0].act_and_go_on(0)
                gone = wait_for(lambda: not [n for n in find_program(bus).children() if n.role in NOTICE_ROLES], 20)
                check(gone, "the notice closed by its button's action")
                report = results.text()
                check(report.startswith("Letter count rule 1, "), f"the report begins {report[:40]!r}")
                check(results.caret() == 0, f"the results box's caret is at {results.caret()}, not the report's start")
                told = wait_for(lambda: "insert" in text_changes(events_log, results.path), 5)
                check(told, f"the results box told the text changes {text_changes(events_log, results.path)}")
    finally:
        process.terminate()
        process.wait(timeout=20)
        monitor.terminate()
        monitor.wait(timeout=20)

    for failure in failures:
        print("FAILED:", failure)
    if not failures:
        print("the screen reader's view holds everything checked")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
