"""End-to-end cases on the desktops people run: GNOME's mutter, KDE's KWin and sway on Wayland,
mutter, KWin and Xfce's xfwm4 on X11. desktops.sh starts each on an X server of its own, the
Wayland ones nested in it; xdotool there is the mouse and the keyboard, and its screen shows what
the desktop shows. Every window is found by a picture of its own, never by its place.
Usage: desktop_cases.py CASE SETUP PROGRAM RENDER_CHART SOURCE_DIR"""

import re
import time
from dataclasses import dataclass

import cases
from cases import MINIMIZE_BUTTON, Session
from harness import (Failure, Rect, Window, check, click, drag, frame_extents, key, move_pointer,
                     run, screenshot, stays, tap, wait_for, window_name, window_state)
from wayland_cases import FoundByPictures

REST = (4, 1016)  # where the pointer rests for every screenshot, away from every window


@dataclass(frozen=True)
class Desktop:
    """What differs from one desktop to the next; every case runs the same on each."""
    wayland: bool
    minimises: bool = True  # sway has no minimise: the window stays
    dialogs_minimise: bool = False  # KWin on X11 gives every modal dialog a minimise
    splash_starts: int = 3  # starts that show a one-in-three fault of the splash near 98 %


DESKTOPS = {
    "mutter-wayland": Desktop(wayland=True),
    "mutter-x11": Desktop(wayland=False),
    "kwin-wayland": Desktop(wayland=True),
    "kwin-x11": Desktop(wayland=False, dialogs_minimise=True, splash_starts=10),
    "sway": Desktop(wayland=True, minimises=False),
    "xfwm4": Desktop(wayland=False),
}


def rest():
    move_pointer(*REST)


class DesktopSession(FoundByPictures, Session):
    def __init__(self, setup, program, render_chart, source_dir):
        self.kind = DESKTOPS[setup]
        self.wayland = self.kind.wayland
        self.program_path = program
        rest()
        self.desktop = screenshot()
        # On Wayland the client's requests are logged, to read what the compositor was told.
        super().__init__(setup, program, render_chart, source_dir, wayland=self.wayland,
                         trace=self.wayland)
        self.load_pictures(source_dir)

    def find_main_window(self):
        """By its picture."""
        rect = self.find_main(screenshot())
        return rect and Window(0, rect)

    def restart(self):
        self.program.end()
        wait_for(lambda: self.find_main(screenshot()) is None, "the ended program's window gone")
        self.program = type(self.program)(self.program_path, wayland=self.wayland,
                                          LANG="ru_RU.UTF-8", LC_ALL="")

    def check_dialog_of_main(self, title, what):
        """On Wayland the compositor is told that the dialog titled so belongs to the main
        window, the one word for modal it has: its toplevel's parent is the main window's."""
        log = self.program.log()
        toplevels = re.findall(r"-> (xdg_toplevel@\d+)\.set_title\(\"([^\"]*)\"\)", log)
        check(len(toplevels) >= 3, f"toplevels {toplevels}")
        main = toplevels[1][0]  # made after the splash's
        dialog = [t for t, name in toplevels[2:] if name == title]
        check(dialog, f"no toplevel titled {title!r} after the main window's")
        parents = re.findall(rf"-> {dialog[-1]}\.set_parent\((xdg_toplevel@\d+)\)", log)
        check(parents[-1:] == [main],
              f"{what}'s toplevel {dialog[-1]} has the parents {parents}, not {main}")

    # --- the means the stories ask of a setup ---------------------------------------------

    def open_manual_box(self, window, opening):
        """The box is seen by what it covers of the screen; it is the main window's and modal,
        captioned with the title on Wayland, where the compositor is told so."""
        place = window.rect
        before = screenshot()
        opening()
        # The list may show its focus differently while the box is up.
        field = cases.LIST_FIELD
        outside = [Rect(place.x + field.x - 3, place.y + field.y - 3, field.width + 26,
                        field.height + 6)]
        wait_for(lambda: len(screenshot().differences(before, outside)) > 2000, "the message box",
                 10)
        if self.wayland:
            self.check_dialog_of_main(cases.TITLE, "the message box")
        else:
            boxes = [w for w in self.program.windows() if w.rect != place]
            check(len(boxes) == 1, f"{len(boxes)} windows besides the main window")
            check_dialog_actions(self, boxes[0].id, "the message box")
        return before, outside

    def close_manual_box(self, box):
        """The screen shows again what it showed before the box."""
        before, outside = box
        key("Return")
        wait_for(lambda: not screenshot().differences(before, outside), "the message box to close",
                 10)
        check(self.alive(), "the program ended with the message box")

    def rest_pointer(self):
        rest()

    def open_about_box(self, window, opening, what):
        """The box, found by its photograph, once it stands; what the screen showed before it
        opened is kept for the title bar's rows."""
        self.before_about = screenshot()
        opening()
        rest()
        return Window(0, about_shown(self, what))

    def about_box_place(self, box):
        return self.find_about(screenshot())

    def check_about_opened(self, window, box):
        """One title bar, with no minimise or maximise button where the desktop honours the
        hints: the compositor told that the box is the main window's, or the window manager's
        frame centred; modal, a click on the main window and a key change nothing there."""
        self.about_bar = title_bar_rows(box.rect, self.before_about)
        # One title bar is 24 to 38 rows on these desktops; two would be 48 or more.
        check(15 <= self.about_bar <= 45, f"{self.about_bar} rows of title bar above the About box")
        if self.wayland:
            self.check_dialog_of_main(cases.ABOUT_CAPTION, "the About box")
        else:
            check_about_frame(self, box.rect)
        place = window.rect
        before = screenshot().crop(place)
        click_at(place, (120, 180))
        key("Down")
        time.sleep(0.5)
        check(self.find_about(screenshot()) == box.rect, "a click on the main window moved the box")
        check_same_outside_box(screenshot().crop(place), before, box.rect.moved(-place.x, -place.y),
                               "the main window took a key while the About box was up")

    def about_closings(self):
        """Its close box, at the title bar's right end, and OK."""
        def close_box(box):
            click(box.rect.x + box.rect.width - 12, box.rect.y - self.about_bar // 2)

        def ok(box):
            click(box.rect.x + 107 + 37, box.rect.y + 147 + 12)

        return [("by the close box", close_box), ("by OK", ok)]

    def move_about_box(self, box, dx, dy):
        """By its title bar, the move turned where it would leave the screen."""
        rect = box.rect
        move = on_screen_move(Rect(rect.x, rect.y - self.about_bar, rect.width,
                                   rect.height + self.about_bar), dx, dy)
        drag(rect.x + 60, rect.y - self.about_bar // 2, *move)
        rest()
        return move


def click_at(rect, point):
    click(rect.x + point[0], rect.y + point[1])
    rest()


# --- the cases ------------------------------------------------------------------------------


def case_splash(session):
    """The splash shows its whole picture on every start, then the main window alone."""
    starts = session.kind.splash_starts
    for start in range(1, starts + 1):
        if start > 1:
            session.restart()
        seen = False
        deadline = time.monotonic() + 60
        while not seen:
            check(session.alive(), f"start {start}: the program ended during start-up")
            check(time.monotonic() < deadline, f"start {start}: nothing within 60 s")
            shot = screenshot()
            seen = session.find_splash(shot) is not None
            if not seen and session.find_main(shot):
                raise Failure(f"start {start} of {starts}: the main window came, the splash "
                              f"was never seen")
        session.main_window()
        print(f"start {start} of {starts}: the splash was seen")


def desktop_coloured(pixel):
    """The desktop's magenta, also where a desktop shades it round a window (mutter's shadow);
    no picture of the window is magenta."""
    r, g, b = pixel
    return r - g > 40 and abs(r - b) < 16


def case_corners(session):
    """Outside the corner ellipses the desktop shows, inside them the window."""
    rect = session.main_window().rect
    shown = screenshot().crop(rect)
    faults = []
    for x, y, outside in cases.corner_pixels(rect.width, rect.height):
        if desktop_coloured(shown.pixel(x, y)) != outside:
            faults.append((x, y, "window shows" if outside else "the desktop shows"))
    check(not faults, f"{len(faults)} pixels wrong in the corners, the first {faults[:1]}")


def on_screen_move(rect, dx, dy, size=(1280, 1024)):
    """The move, turned where it would take the window off the screen or over the rest."""
    x = dx if 0 <= rect.x + dx and rect.x + rect.width + dx < size[0] - 20 else -dx
    y = dy if 0 <= rect.y + dy and rect.y + rect.height + dy < size[1] - 20 else -dy
    return x, y


# (where the press starts in the window, the move, the steps it takes)
DRAGS = [((120, 180), (100, 60), 10), ((50, 80), (75, 45), 3), ((245, 200), (0, 80), 10),
         ((100, 50), (-60, 0), 1), ((120, 180), (-35, -25), 10)]


def case_drag(session):
    """A drag by the window's own surface moves it by exactly the drag, whatever its steps."""
    place = session.main_window().rect
    for start, move, steps in DRAGS:
        dx, dy = on_screen_move(place, *move)
        drag(place.x + start[0], place.y + start[1], dx, dy, steps)
        rest()
        target = place.moved(dx, dy)
        try:
            wait_for(lambda: session.find_main(screenshot()) == target, "the move", 5)
        except Failure:
            now = session.find_main(screenshot())
            raise Failure(f"a drag by ({dx}, {dy}) in {steps} steps moved the window from "
                          f"({place.x}, {place.y}) to {now and (now.x, now.y)}, not "
                          f"({target.x}, {target.y})") from None
        place = target


def case_tap(session):
    """A tap on the surface, press and release back to back, and a click held as a hand holds
    it are clicks: the window stays put as the pointer moves on, and keys still reach the
    program."""
    window = session.main_window()
    place = window.rect
    session.pick_and_check(window, ["Down"], 1)
    for month, (what, press) in enumerate((("tap", tap), ("click", click)), start=2):
        press(place.x + 120, place.y + 180)
        for step in range(1, 6):
            move_pointer(place.x + 120 + 15 * step, place.y + 180 + 8 * step)
            time.sleep(0.05)
        rest()
        stays(lambda: session.find_main(screenshot()) == place,
              f"the window followed the pointer after a {what}")
        session.pick_and_check(window, ["Down"], month)


def about_shown(session, what):
    """The About box where it stands: a window manager may still move a window it has just
    framed, and on a busy machine the box can be seen at its first place."""
    def standing():
        seen = session.find_about(screenshot())
        time.sleep(0.1)
        return seen if seen and session.find_about(screenshot()) == seen else None

    return wait_for(standing, what, 10)


def title_bar_rows(box, before):
    """How many rows right above the About box's client area it covered when it opened: its
    title bar, one or more. A row counts when most of it changed by more than a shadow does."""
    shot = screenshot()

    def covered(y):
        changed = sum(max(abs(a - b) for a, b in zip(shot.pixel(x, y), before.pixel(x, y))) > 40
                      for x in range(box.x, box.x + box.width))
        return changed > box.width // 2

    rows = 0
    while box.y - rows - 1 >= 0 and rows < 120 and covered(box.y - rows - 1):
        rows += 1
    return rows


def check_about_frame(session, box):
    """The window manager's frame round the box, as it says it draws it, stands centred."""
    about = about_window_id(session)
    left, right, top, bottom = frame_extents(about)
    frame = Rect(box.x - left, box.y - top, box.width + left + right, box.height + top + bottom)
    cases.check_centred(frame, "the About box's frame")
    check_dialog_actions(session, about, "the About box")


def check_dialog_actions(session, window_id, what):
    """The dialog is the main window's and modal, and offers no maximise, nor a minimise but
    where the desktop gives every modal dialog one."""
    state = run("xprop", "-id", window_id, "WM_TRANSIENT_FOR", "_NET_WM_STATE")
    main = run("xdotool", "search", "--onlyvisible", "--pid", session.program.process.pid,
               "--classname", "TiskaroMervane")
    check("_NET_WM_STATE_MODAL" in state, f"{what} is not modal: {state.strip()}")
    check(any(f"window id # {int(i):#x}" in state for i in main.split()),
          f"{what} belongs to no window of the program: {state.strip()}")
    actions = run("xprop", "-id", window_id, "_NET_WM_ALLOWED_ACTIONS")
    check("MAXIMIZE" not in actions, f"{what} may be maximised: {actions.strip()}")
    check(session.kind.dialogs_minimise or "MINIMIZE" not in actions,
          f"{what} may be minimised: {actions.strip()}")


def about_window_id(session):
    ids = run("xdotool", "search", "--onlyvisible", "--pid", session.program.process.pid).split()
    named = [i for i in ids if window_name(i) == cases.ABOUT_CAPTION]
    check(len(named) == 1, f"{len(named)} windows named {cases.ABOUT_CAPTION!r}")
    return named[0]


def check_same_outside_box(shown, before, box, what):
    differences = [p for p in shown.differences(before) if not box.contains(*p)]
    check(not differences, f"{what}: {len(differences)} pixels changed")


case_manual = cases.manual_story(cases.MANUAL_OPENINGS["key_manual"])
case_about = cases.about_story(cases.ABOUT_OPENINGS["about"])


def case_minimise(session):
    """The minimise button takes the window off the screen; on X11 a task bar's activation
    brings it back in its place. Where the desktop has no minimise the window stays."""
    window = session.main_window()
    place = window.rect
    click_at(place, MINIMIZE_BUTTON)
    if not session.kind.minimises:
        stays(lambda: session.alive() and session.find_main(screenshot()) == place,
              f"{session.setup}, which has no minimise, lost the window", 1.5)
        return
    wait_for(lambda: session.find_main(screenshot()) is None, "the window to leave the screen",
             10)
    check(session.alive(), "the program ended on minimise")
    if session.wayland:
        return  # no task bar here to restore it from
    ids = run("xdotool", "search", "--pid", session.program.process.pid).split()
    iconic = [i for i in ids if window_state(i) == "Iconic"]
    check(len(iconic) == 1, f"{len(iconic)} windows minimised")
    run("xdotool", "windowactivate", iconic[0])  # what a task bar does
    try:
        wait_for(lambda: session.find_main(screenshot()) == place, "the window back", 10)
    except Failure:
        raise Failure(f"restored, the window is {window_state(iconic[0])}, shown at "
                      f"{session.find_main(screenshot())}, not {place}") from None
    rest()
    session.pick_and_check(window, ["Down"], 1)


case_exit = cases.exit_story(lambda session, place: key("ctrl+q"))


CASES = {name[len("case_"):]: f for name, f in globals().items() if name.startswith("case_")}

if __name__ == "__main__":
    raise SystemExit(cases.main(CASES, DesktopSession))
