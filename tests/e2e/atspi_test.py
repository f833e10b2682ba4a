#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the running program over AT-SPI as a screen reader does, and drives it only through
AT-SPI's Action interface: names, roles, a Press, and the events a new status brings."""
import os
import subprocess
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

# The board's context menu, opened from the keyboard, reaches a screen reader as popup menus
# do (Qt lists no popup among the application's windows): its first item is highlighted at
# once, and that focus, with the item's name and its menu, is what the reader hears.
def keys(*names):
    subprocess.run(["xdotool", "key", *names], check=True)


focused = []


def heard_focus(event):
    source = event.source
    if source is not None and source.getRoleName() == "menu item" and event.detail1 == 1:
        parent = source.parent
        focused.append((source.name, parent.getRoleName() if parent is not None else None))


focus_kinds = ["object:state-changed:focused", "object:state-changed:selected"]
pyatspi.Registry.registerEventListener(heard_focus, *focus_kinds)
subprocess.run(["xdotool", "windowfocus", "--sync", os.environ["TOCHKOMER_MAIN_WINDOW"]], check=True)
keys("shift+F10")
pump(5, lambda: any(name == "Лаборатория кода…" for name, _ in focused))
pyatspi.Registry.deregisterEventListener(heard_focus, *focus_kinds)
check(any(name == "Лаборатория кода…" for name, _ in focused),
      f"no highlighted item of the board's context menu was heard, only {focused!r}")
check(any(name == "Лаборатория кода…" and menu in ("popup menu", "menu") for name, menu in focused),
      f"the item was heard outside a menu: {focused!r}")
keys("Return")

# The code lab's texts are read as what they say, and each change of them is heard.
lab_title = "Лаборатория кода — шрифт программы"
pump(5, lambda: window(app, "frame", lab_title) is not None)
lab = window(app, "frame", lab_title)
check(lab is not None, f"Return on the menu item opened no window {lab_title!r}")


def label_saying(start):
    return pyatspi.findDescendant(lab, lambda o: o is not None and o.getRoleName() == "label" and o.name.startswith(start))


summary = label_saying("Расстояние кода d\u00a0=\u00a02")
check(summary is not None, "no label reads the code's summary")
check(summary.queryText().getText(0, -1) == summary.name, "the summary's text interface does not give its text")
verdict = label_saying("Ошибок нет: принято кодовое слово цифры 8.")
check(verdict is not None, "no label reads the received word's verdict")

changes = []
renamed_cells = []


def heard_change(event):
    if event.type.startswith("object:text-changed:insert"):
        changes.append(str(event.any_data))
    elif event.source is not None and event.source.getRoleName() == "table cell":
        renamed_cells.append(event.source.name)


def heard_once(what):
    """Each text inserted since the last call came once: a reader says each change once, not
    again for every edit the label made to reach it."""
    pump(1)  # what a label sends late comes within this
    repeated = {text: changes.count(text) for text in changes if changes.count(text) > 1}
    check(not repeated, f"after {what} a reader hears the same text more than once: {repeated!r}")
    changes.clear()


change_kinds = ["object:text-changed", "object:property-change:accessible-name"]
pyatspi.Registry.registerEventListener(heard_change, *change_kinds)
words = find(lab, "table", "Кодовые слова цифр 0–9")
check(words is not None, "the code words are not on the bus as a table: " +
      repr([(o.getRoleName(), o.name) for o in [find(lab, "filler", "Кодовые слова цифр 0–9")] if o is not None]))
grid = words.queryTable()
check(grid.nRows == 7 and grid.nColumns == 50, f"the code words' table is {grid.nRows} by {grid.nColumns}, not 7 by 50")
corner = grid.getAccessibleAt(0, 0)
check(corner is not None and corner.getRoleName() == "table cell" and corner.name == "цифра 0, строка 1, столбец 1: не горит",
      f"the first dot's cell: {(corner.getRoleName(), corner.name) if corner is not None else None!r}")
words.queryComponent().grabFocus()
keys("--repeat", "40", "Right")  # from the 0's top left dot to the 8's
renamed_cells.clear()
keys("space")
pump(5, lambda: any(text.startswith("Расстояние кода d\u00a0=\u00a03") for text in changes))
check(any(text.startswith("Расстояние кода d\u00a0=\u00a03") for text in changes),
      f"no change of the summary to d = 3 was heard, only {changes!r}")
check(any(text.startswith("Цифры 6 и 8: расстояние 3") for text in changes),
      f"no change of the closest pair's caption was heard, only {changes!r}")
heard_once("a dot of the code words flipped")
check(renamed_cells == ["цифра 8, строка 1, столбец 1: горит, изменена"],
      f"the flipped dot was told as {renamed_cells!r}, not once as the 8's first dot, lit and changed")
received = find(lab, "table", "Принятое слово: щелчок или пробел вносит ошибку")
check(received is not None, "the received word is not on the bus")
received.queryComponent().grabFocus()
renamed_cells.clear()
keys("space")
pump(5, lambda: any(text.startswith("Ошибка обнаружена") for text in changes))
check(any(text.startswith("Ошибка обнаружена") for text in changes),
      f"no change of the verdict was heard, only {changes!r}")
heard_once("a dot of the received word flipped")
check(len(renamed_cells) == 1 and renamed_cells[0].startswith("принятое слово, строка 1, столбец 1: "),
      f"the received word's flipped dot was told as {renamed_cells!r}, not once")
pyatspi.Registry.deregisterEventListener(heard_change, *change_kinds)

# The tasks: a student fills in the start, answers through the spin box's value, and hears the
# task, the dots of its glyphs and the verdict.
def open_from_main(shortcut, title):
    """Gives the main window the keyboard, presses `shortcut` and waits for the window `title`."""
    subprocess.run(["xdotool", "windowfocus", "--sync", os.environ["TOCHKOMER_MAIN_WINDOW"]], check=True)
    keys(shortcut)
    pump(5, lambda: window(app, "frame", title) is not None)
    opened = window(app, "frame", title)
    check(opened is not None, f"{shortcut} opened no window «{title}»")
    return opened


def appears(root, matches):
    """The first object under `root` that matches, waited for up to five seconds."""
    def found():
        return pyatspi.findDescendant(root, lambda o: o is not None and matches(o))
    pump(5, lambda: found() is not None)
    return found()


tasks = open_from_main("ctrl+e", "Задания")
name = pyatspi.findDescendant(tasks, lambda o: o is not None and o.getRoleName() == "text" and o.name == "Ученик:")
check(name is not None, "the name box is not named «Ученик:» on the bus")
name.queryEditableText().setTextContents("Иванова Анна")
pump(0.2)
press(find(tasks, "push button", "Начать"))
task = appears(tasks, lambda o: o.name.startswith("Сколько точек различаются у цифр 1 и 7?"))
check(task is not None, "the first task of variant 1 is not read")
glyphs = find(tasks, "filler", "Кодовые слова задания")
check(glyphs is not None and glyphs.description.startswith("цифра 1: горят точки 1.3, 2.2, 2.3, 3.3"),
      f"the glyphs' dots are not read: {glyphs.description if glyphs else None!r}")
answer = find(tasks, "spin button", "Расстояние:")
check(answer is not None, "the answer box is not named «Расстояние:» on the bus")
answer.queryValue().currentValue = 19
pump(0.2)
changes.clear()
pyatspi.Registry.registerEventListener(heard_change, "object:text-changed")
press(find(tasks, "push button", "Проверить"))
# A number and its noun are joined by a no-break space, so that a line never breaks between them.
pump(5, lambda: any(text.startswith("Верно. Цифры 1 и 7 различаются в 19\xa0точках") for text in changes))
check(any(text.startswith("Верно. Цифры 1 и 7 различаются в 19\xa0точках") for text in changes),
      f"the verdict was not heard, only {changes!r}")
heard_once("a task checked")
pyatspi.Registry.deregisterEventListener(heard_change, "object:text-changed")

# The noise window: its summary is read as text, and the tallies' table is on the bus.
channel = open_from_main("ctrl+k", "Канал с шумом")
summary = appears(channel, lambda o: o.getRoleName() == "label" and o.name.startswith("Проба при p = 0,01, зерно 1"))
check(summary is not None, "the noise window's summary is not read")
# The exact rates come a moment later, once the font's error patterns are counted.
changes.clear()
pyatspi.Registry.registerEventListener(heard_change, "object:text-changed")
pump(20, lambda: "по формуле" in summary.queryText().getText(0, -1))
heard_once("the exact rates arrived")
pyatspi.Registry.deregisterEventListener(heard_change, "object:text-changed")
spoken = summary.queryText().getText(0, -1)
check("не обнаружена: принята другая цифра — " in spoken and "по формуле" in spoken,
      f"the summary does not give the undetected rate beside the formula's: {spoken!r}")
tallies = find(channel, "table")
check(tallies is not None and tallies.queryTable().nColumns >= 5 and tallies.queryTable().nRows >= 3,
      "the tallies' table is not on the bus with a column per outcome and a row for each figure of the font")
bars = pyatspi.findDescendant(channel, lambda o: o is not None and o.name == "Исходы передачи, столбцы")
check(bars is not None and bars.getRoleName() == "image" and "по формуле" in bars.description,
      "the bar chart is not a described picture: "
      + (f"{bars.getRoleName()!r}, {bars.description!r}" if bars is not None else "not found"))

print(f"{passed} passed, 0 failed")
