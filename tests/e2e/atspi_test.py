#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the running program over AT-SPI as a screen reader does, and drives it only through
AT-SPI's Action interface: names, roles, a Press, and the events a new status brings."""
import sys
import time

import pyatspi
from gi.repository import GLib

passed = 0


def fail(what):
    print(f"FAIL: {what}")
    print(f"{passed} passed, 1 failed")
    sys.exit(1)


def check(condition, what):
    global passed
    if not condition:
        fail(what)
    passed += 1


def pump(seconds, until=lambda: False):
    """Runs the event loop that delivers AT-SPI events for a while, or until `until` holds."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline and not until():
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)
    return until()


def find(root, role, name=None):
    return pyatspi.findDescendant(
        root, lambda o: o is not None and o.getRoleName() == role and (name is None or o.name == name))


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        child = desktop.getChildAtIndex(i)
        if child is not None and child.name == "tochkomer":
            return child
    return None


def press(button):
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    check("Press" in names, f"{button.name!r} offers no Press action, only {names}")
    action.doAction(names.index("Press"))


def window(app, role, name):
    for i in range(app.childCount):
        child = app.getChildAtIndex(i)
        if child is not None and child.getRoleName() == role and child.name == name:
            return child
    return None


app = None
pump(10, lambda: application() is not None)
app = application()
check(app is not None, "the program never showed up on the AT-SPI bus")

main = window(app, "frame", "Точкомер")
check(main is not None, "no frame named Точкомер")
buttons = {
    "Сравнить следующую точку": None,
    "Сравнить пару целиком или перейти к следующей паре": None,
    "Сравнить первую цифру со всеми следующими": None,
    "О программе": None,
    "Выход": None,
}
for name in buttons:
    buttons[name] = find(main, "push button", name)
    check(buttons[name] is not None, f"no push button named {name!r}")

status = find(main, "status bar")
check(status is not None, "the status line is not a status bar")
design = "Расстояние между данными элементами 0       Минимальрое расстояние неопределено"
check(status.name == design, f"the status bar says {status.name!r}")
text = status.queryText()
check(text.getText(0, -1) == design, "the status bar's text interface does not give its text")

events = []


def heard(event):
    if event.source is not None and event.source.getRoleName() == "status bar":
        events.append((event.type, str(event.any_data)))


kinds = ["object:text-changed", "object:property-change:accessible-name", "object:announcement"]
pyatspi.Registry.registerEventListener(heard, *kinds)
press(buttons["Сравнить следующую точку"])
after = "Расстояние между данными элементами 0       Минимальное расстояние неопределено"
pump(5, lambda: any(kind.startswith("object:text-changed:insert") and data == after for kind, data in events))
print("events from the status bar after one Press of '>':")
for kind, data in events:
    print(f"  {kind}: {data!r}")
check(status.name == after, f"after a step the status bar says {status.name!r}")
check(any(kind.startswith("object:text-changed:insert") and data == after for kind, data in events),
      "no text insertion with the new status arrived")
check(any(kind == "object:property-change:accessible-name" for kind, _ in events), "no name change arrived")
pyatspi.Registry.deregisterEventListener(heard, *kinds)

press(buttons["О программе"])
pump(5, lambda: window(app, "dialog", "О программе") is not None)
about = window(app, "dialog", "О программе")
check(about is not None, "the About window is not a dialog named О программе")
ok = find(about, "push button")
check(ok is not None and "Ок" in ok.name, f"the About window's button is spoken as {ok.name if ok else None!r}")
press(ok)
pump(5, lambda: not about.getState().contains(pyatspi.STATE_SHOWING))
check(not about.getState().contains(pyatspi.STATE_SHOWING), "Ок did not close the About window")

print(f"{passed} passed, 0 failed")
