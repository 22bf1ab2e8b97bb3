"""Accessibility cases: the real program read and driven by a real AT-SPI client (pyatspi), as a
screen reader reads it, on an X server without a window manager or on a headless weston, with a
session bus and an AT-SPI bus of its own (run_case.sh, setups "atspi" and "atspi-wayland").
Usage: accessibility_cases.py CASE SETUP PROGRAM RENDER_CHART SOURCE_DIR"""

import contextlib
import os
import subprocess
import sys

import pyatspi
from gi.repository import GLib

import cases
from harness import Program, check, key, wait_for

TITLE = "Tiskaromervane"
ABOUT_CAPTION = "О программе..."
MONTHS = ["Январь", "Февраль", "Март", "Апрель", "Май", "Июнь", "Июль", "Август", "Сентябрь",
          "Октябрь", "Ноябрь", "Декабрь"]
# The picture buttons: name, and the key its description names.
BUTTONS = [("Описание программы", "F1"), ("Выход", "Ctrl+Q"), ("Свернуть", "Ctrl+M"),
           ("О программе", "Shift+F1")]
STATES = [("showing", pyatspi.STATE_SHOWING), ("visible", pyatspi.STATE_VISIBLE),
          ("focused", pyatspi.STATE_FOCUSED), ("selected", pyatspi.STATE_SELECTED)]


def pump():
    """Hands the client the events that have come in."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def states(node):
    state = node.getState()
    return {name for name, value in STATES if state.contains(value)}


def shows(node):
    try:
        return {"showing", "visible"} <= states(node)
    except GLib.GError:  # gone while asked
        return False


def text_of(node):
    try:
        return node.queryText().getText(0, -1)
    except NotImplementedError:
        return None


def value_of(node):
    try:
        return node.queryValue().currentValue
    except NotImplementedError:
        return None


def action_names(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def do_action(node, name):
    # Named before the action: an action that ends the program leaves nothing to ask afterwards.
    what = f"{node.getRoleName()} '{node.name}'"
    names = [n.lower() for n in action_names(node)]
    check(name.lower() in names, f"{what} has no {name}: {names}")
    check(node.queryAction().doAction(names.index(name.lower())),
          f"{name} on {what} answered False")


def describe(node):
    line = f"{node.getRoleName()} '{node.name}'"
    if node.description:
        line += f" ({node.description})"
    line += " [" + " ".join(sorted(states(node))) + "]"
    text, value, actions = text_of(node), value_of(node), action_names(node)
    if text is not None and text != node.name:
        line += f" text '{text}'"
    if value is not None:
        line += f" value {value:g}"
    if actions:
        line += " actions " + ",".join(actions)
    return line


def print_tree(node, depth=0):
    print("  " * depth + describe(node))
    for child in node:
        print_tree(child, depth + 1)


def descendants(node):
    for child in node:
        yield child
        yield from descendants(child)


def find_all(node, role, name=None):
    return [n for n in descendants(node)
            if n.getRoleName() == role and (name is None or n.name == name)]


def find(node, role, name):
    found = find_all(node, role, name)
    check(len(found) == 1, f"{len(found)} {role} named '{name}' in {node.getRoleName()}")
    return found[0]


class Session:
    crowding = None  # the busy loops beside the program, ended with the case

    def __init__(self, setup, program, render_chart, source_dir):
        # In the program's own Russian locale, as its users run it.
        self.wayland = setup.endswith("wayland")
        self.program = Program(program, wayland=self.wayland, LANG="ru_RU.UTF-8", LC_ALL="",
                               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.events = []
        self.app = None

    def application(self):
        for app in pyatspi.Registry.getDesktop(0):
            try:
                if app is not None and app.get_process_id() == self.program.process.pid:
                    return app
            except GLib.GError:
                continue
        return None

    def windows(self, role):
        # A window that goes while the list is read comes as None, or as an object that no
        # longer exists when asked its role.
        found = []
        for window in self.app:
            try:
                if window is not None and window.getRoleName() == role:
                    found.append(window)
            except GLib.GError:
                continue
        return found

    def main_window(self):
        """The frame that shows, once the splash has gone."""
        if self.app is None:
            self.app = wait_for(self.application, "the program in the AT-SPI tree")

        def showing_frame():
            frames = [f for f in self.windows("frame") if shows(f) and f.childCount]
            return frames[0] if len(frames) == 1 else None
        return wait_for(showing_frame, "the main window showing in the tree")

    def listen(self, *types):
        def heard(event):
            self.events.append((event.type, event.source.getRoleName(), event.source.name))
        for type_ in types:
            pyatspi.Registry.registerEventListener(heard, type_)

    def heard(self, probe):
        pump()
        return any(probe(*event) for event in self.events)

    # --- the means the stories ask of a setup ---------------------------------------------

    def press_manual_button(self, window):
        do_action(find(window, "push button", "Описание программы"), "Press")

    def open_manual_box(self, window, opening):
        """The alert named by the title, with the message as its label."""
        opening()
        alert = wait_for(lambda: [a for a in self.windows("alert") if shows(a)], "the alert")[0]
        check(alert.name == TITLE, f"the alert is named '{alert.name}'")
        find(alert, "label", "Смотрите описание программы в файле readme.txt")
        return alert

    def close_manual_box(self, alert):
        do_action(find(alert, "push button", "OK"), "Press")
        wait_for(lambda: not [a for a in self.windows("alert") if shows(a)], "the alert to close")

    def keys_reach_main(self, window):
        """The reader is told that the focus is back in the month list, where keys go; headless
        weston has no keyboard, so no focus to tell of."""
        if self.wayland:
            return
        combo = find(window, "combo box", "Месяц зачатия")
        wait_for(lambda: "focused" in states(combo), "the focus back in the month list", 5)

    def press_exit_button(self, window):
        """Its action answers the reader, even where the program's last threads run late: they
        stay crowded on one processor until the case ends."""
        button = find(window, "push button", "Выход")
        self.crowding = contextlib.ExitStack()
        self.crowding.enter_context(one_busy_processor(self.program.process.pid))
        do_action(button, "Press")

    def close(self):
        self.program.end()
        if self.crowding:
            self.crowding.close()


def pick_first_month(session, window):
    """Down in the month list, which has the focus: January, and its verdict with the start
    dates."""
    combo = find(window, "combo box", "Месяц зачатия")
    wait_for(lambda: "focused" in states(combo), "the focus in the month list")
    key("Down")
    girl = wait_for(lambda: [n for n in find_all(window, "notification", "девочка") if shows(n)],
                    "the verdict 'девочка' in the tree")[0]
    return combo, girl


def check_names(session, window):
    """Names, roles and places of all a screen reader needs in the main window."""
    check(window.name == TITLE, f"the main window is named '{window.name}'")
    for other in session.windows("frame"):
        check(other is window or not ({"showing", "visible"} & states(other)),
              f"a hidden window reports {states(other)}")
    for name in ["День рождения отца", "День рождения матери", "Месяц зачатия"]:
        check(shows(find(window, "label", name)), f"the label '{name}' does not show")
    for name in ["День рождения отца", "День рождения матери"]:
        field = find(window, "spin button", name)
        text, value = text_of(field), value_of(field)
        check(text and "1980" in text, f"the date '{name}' reads '{text}'")
        check(value and str(int(value)) in text, f"the date '{name}' has the value {value}")
    combo = find(window, "combo box", "Месяц зачатия")
    items = find_all(combo, "list item")
    check([i.name for i in items] == MONTHS, f"the month list holds {[i.name for i in items]}")
    check(not any("selected" in states(i) for i in items), "a month is selected at start")
    frame = window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    for name, key_name in BUTTONS:
        button = find(window, "push button", name)
        check(key_name in button.description.split(),
              f"'{name}' describes itself '{button.description}'")
        check(action_names(button) == ["Press"], f"'{name}' has actions {action_names(button)}")
        extents = button.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        check(extents.width in (30, 60) and extents.height == extents.width
              and frame.x <= extents.x and extents.x + extents.width <= frame.x + frame.width
              and frame.y <= extents.y and extents.y + extents.height <= frame.y + frame.height,
              f"'{name}' stands at {extents.x},{extents.y} size {extents.width}x{extents.height}")
    link = find(window, "link", "Copyright © 2026 Mervane")
    check(action_names(link) == ["Press"], f"the copyright link has {action_names(link)}")
    images = find_all(window, "image")
    check([i.name for i in images] == ["График месяца"],
          f"the pictures in the tree are {[i.name for i in images]}")
    check(not [t for t in find_all(window, "label") + find_all(window, "notification")
               if not t.name and shows(t)], "an empty text shows")


def case_names(session):
    """The main window as a screen reader finds it at start."""
    window = session.main_window()
    print("The tree at start:")
    print_tree(session.app)
    check_names(session, window)


def case_tree(session):
    """The main window as at start; a month picked with the keyboard, and the verdict announced
    to the client, which read the tree while the verdict was hidden."""
    window = session.main_window()
    print("The tree before a pick:")
    print_tree(session.app)
    check_names(session, window)
    session.listen("object:state-changed:showing")
    pump()
    combo, girl = pick_first_month(session, window)
    print("The tree after picking January:")
    print_tree(session.app)
    wait_for(lambda: session.heard(lambda t, role, name: t == "object:state-changed:showing"
                                   and role == "notification" and name == "девочка"),
             "the verdict to show", timeout=5)
    check({"showing", "visible"} <= states(girl), f"the verdict reports {states(girl)}")
    selected = [i.name for i in find_all(combo, "list item") if "selected" in states(i)]
    check(selected == ["Январь"], f"the list reports {selected} selected")
    chart = find(window, "image", "График месяца")
    check(chart.description == "Январь: девочка", f"the chart says '{chart.description}'")
    check(not [n for n in find_all(window, "notification", "мальчик") if shows(n)],
          "both verdicts show")


def case_increase(session):
    """Increase on a date field steps the field that has the cursor, as Up does, and clears the
    result; Decrease steps it back."""
    window = session.main_window()
    combo, girl = pick_first_month(session, window)
    field = find(window, "spin button", "День рождения отца")
    text, value = text_of(field), value_of(field)
    do_action(field, "Increase")
    wait_for(lambda: value_of(field) == value + 1, f"the value to go from {value:g} on by one")
    check(text_of(field) != text, f"the date still reads '{text}'")
    wait_for(lambda: not shows(girl) and not girl.name, "the verdict to go")
    check(not [i for i in find_all(combo, "list item") if "selected" in states(i)],
          "a month stays selected")
    chart = find(window, "image", "График месяца")
    check(chart.description == "", f"the chart still says '{chart.description}'")
    do_action(field, "Decrease")
    wait_for(lambda: text_of(field) == text, f"the date to read '{text}' again")


def case_about(session):
    """The About button pressed through its action opens the box, whose texts and mail link a
    screen reader reads; OK pressed the same way closes it."""
    window = session.main_window()
    do_action(find(window, "push button", "О программе"), "Press")
    box = wait_for(lambda: [d for d in session.windows("dialog")
                            if d.name == ABOUT_CAPTION and shows(d)], "the About box")[0]
    print_tree(box)
    for name in ["Tiskaro Mervane", "version 1.0", "Copyright © 2026 Mervane", "E-mail:"]:
        check(shows(find(box, "label", name)), f"'{name}' does not show")
    link = find(box, "link", "mervane@tiskaro.ru")
    check(action_names(link) == ["Press"], f"the mail link has {action_names(link)}")
    check(not find_all(box, "image"), "the photograph is in the tree")
    do_action(find(box, "push button", "OK"), "Press")
    wait_for(lambda: not shows(box), "the About box to close")


@contextlib.contextmanager
def one_busy_processor(pid):
    """Every thread of the process on one processor, shared with two busy loops: a thread that
    must still run after its sibling has finished gets its turn late, as on a loaded machine."""
    processor = {min(os.sched_getaffinity(0))}
    for thread in os.listdir(f"/proc/{pid}/task"):
        os.sched_setaffinity(int(thread), processor)
    loops = [subprocess.Popen(["sh", "-c", "while :; do :; done"],
                              preexec_fn=lambda: os.sched_setaffinity(0, processor))
             for _ in range(2)]
    try:
        yield
    finally:
        for loop in loops:
            loop.kill()
            loop.wait()


case_manual = cases.manual_story(cases.MANUAL_OPENINGS["manual"])
case_exit = cases.exit_story(cases.EXITS["exit"])


CASES = {name[len("case_"):]: f for name, f in globals().items() if name.startswith("case_")}


if __name__ == "__main__":
    sys.exit(cases.main(CASES, Session))
