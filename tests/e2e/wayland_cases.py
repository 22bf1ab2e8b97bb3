"""End-to-end cases on weston, where the compositor places the windows: each window is found by
a picture of its own that it shows unchanged.
Usage: wayland_cases.py CASE SETUP PROGRAM RENDER_CHART SOURCE_DIR
SETUP is "wayland" (a headless weston: pictures only) or "wayland-nested" (weston inside an X
server, whose pointer and keyboard xdotool drives there)."""

import os
import re
import time

import cases
from cases import (ABOUT_BUTTON, ABOUT_SIZE, CHART, EXIT_BUTTON, MAIN_SIZE, Session,
                   corner_faults, desktop_entry)
from harness import (Failure, Picture, Rect, Window, check, click, drag, key, park_pointer,
                     screenshot, stays, wait_for)

# Where the pointer rests for every screenshot: inside weston's output, far from its panel, whose
# launcher shows a tooltip under the pointer.
REST = (4, 1016)
PANEL_HEIGHT = 32
# Weston's desktop, faded in at start, differs by one step from its later repaints.
DESKTOP_TOLERANCE = 1

# A stretch of the main window's background that no control covers (the banded planet), and the
# About box's photograph, with where each stands in its window.
BACKGROUND_MARK = Rect(100, 150, 24, 8)
ABOUT_PHOTO_AT = (10, 10)
# The buttons of a title bar that weston leaves to the program, centred 15 pixels above the
# client area and this far left of its right edge.
TITLE_BAR_CLOSE = 15
TITLE_BAR_MAXIMISE = 37
TITLE_BAR_MINIMISE = 60
TITLE_BAR_RAISE = 15

TRIES = 6  # weston dropping the same input six times in a row is not what makes a case fail
# In the program's WAYLAND_DEBUG log: a press ("1") or release ("0") of the left button
# (BTN_LEFT, 272) that its connection received, and a move of its window that it asked for.
INPUT_LINE = re.compile(r"^\[\s*[\d.]+\]\s+(?:wl_pointer@\d+\.button\(\d+, \d+, 272, ([01])\)|"
                        r"(-> xdg_toplevel@\d+\.move\())", re.M)


class FoundByPictures:
    """Windows found on the screen by the pictures they show, where the program cannot be asked
    where they are."""

    def load_pictures(self, source_dir):
        pictures = os.path.join(source_dir, "ui")
        self.background = Picture.from_file(os.path.join(pictures, "main/background.jpg"))
        self.splash = Picture.from_file(os.path.join(pictures, "logo/splash.jpg"))
        self.photo = Picture.from_file(os.path.join(pictures, "about/photo.bmp"))

    def find_main(self, shot):
        return find_window(shot, self.background.crop(BACKGROUND_MARK),
                           (BACKGROUND_MARK.x, BACKGROUND_MARK.y), MAIN_SIZE)

    def find_splash(self, shot):
        return find_window(shot, self.splash, (0, 0), (self.splash.width, self.splash.height))

    def find_about(self, shot):
        """The About box's client area."""
        return find_window(shot, self.photo, ABOUT_PHOTO_AT, ABOUT_SIZE)


class WestonSession(FoundByPictures, Session):
    """The desktop as weston shows it before the program starts, then the program on it."""

    def __init__(self, setup, program, render_chart, source_dir):
        self.nested = setup == "wayland-nested"
        rest()
        self.desktop = wait_for(desktop_drawn, "weston's desktop")
        # The program's Wayland log tells whether weston handed it an input.
        super().__init__(setup, program, render_chart, source_dir, trace=True)
        self.load_pictures(source_dir)
        self.manual_message = cases.manual_message()

    def find_main_window(self):
        """By its picture, once it is painted where its chart will be."""
        shot = screenshot()
        rect = self.find_main(shot)
        painted = rect and not shot.crop(CHART.moved(rect.x, rect.y)).differences(
            self.background.crop(CHART))
        return painted and Window(0, rect)

    def main_window(self):
        window = super().main_window()
        check(not (self.nested and window.rect.contains(*REST)),
              f"the main window at {window.rect} covers the pointer's rest")
        return window

    # --- the means the stories ask of a setup ---------------------------------------------

    def rest_pointer(self):
        rest()

    def press_manual_button(self, window):
        click_at(window.rect, cases.MANUAL_BUTTON)

    def manual_shown(self):
        return screenshot().find(self.manual_message)

    def open_manual_box(self, window, opening):
        """The box is frameless here, with a title bar the program draws: it is found by its
        message on the screen. The opening is tried again where weston drops it."""
        retried(self, opening, self.manual_shown, "the manual's box to open")
        check(self.alive(), "the program ended with the message box")

    def close_manual_box(self, box):
        key("Return")
        wait_for(lambda: not self.manual_shown(), "the message box to close")
        check(self.alive(), "the program ended when the message box closed")

    def press_exit_button(self, window):
        """Clicked again where weston drops the click."""
        retried(self, lambda: click_at(window.rect, EXIT_BUTTON), lambda: not self.alive(),
                "the exit button", settle=5.0)


def rest():
    if "DISPLAY" in os.environ:
        park_pointer(REST)


def desktop_drawn():
    """The desktop once weston's shell has faded it in: two screenshots a second apart agree
    below the panel, whose clock may turn meanwhile."""
    first = screenshot()
    if first.pixel(first.width // 2, first.height // 2) == (0, 0, 0):
        return None
    time.sleep(1.0)
    below_panel = Rect(0, PANEL_HEIGHT, first.width, first.height - PANEL_HEIGHT)
    return not screenshot().crop(below_panel).differences(first.crop(below_panel)) and first


def find_window(shot, part, part_at, size):
    """The window that shows part at part_at, or None; two such windows are a failure."""
    places = shot.find(part)
    check(len(places) <= 1, f"{len(places)} windows show the same picture, at {places}")
    if not places:
        return None
    x, y = places[0]
    return Rect(x - part_at[0], y - part_at[1], *size)


def wayland_input(session):
    """What the program's Wayland connection has seen of the pointer so far, in order: "1" for
    a press of the left button, "0" for its release, "move" for a move it asked for."""
    with open(session.program.log_path, errors="replace") as log:
        return [state or "move" for state, _ in INPUT_LINE.findall(log.read())]


def clicked(seen):
    """A press and then its release reached the program."""
    return "1" in seen and "0" in seen[seen.index("1"):]


def pressed_unmoved(seen):
    """A press reached the program and it asked for no move."""
    return "1" in seen and "move" not in seen


def retried(session, act, done, what, ignored=clicked, settle=3.0):
    """Acts until done answers something true and gives back that answer, saying on which try it
    took effect. weston nested in X drops some input: a try is made again only when the
    program's Wayland log shows that the input never reached it whole; where it shows that the
    program got what it needed (ignored answers true of what it saw) and did nothing, the case
    fails."""
    for attempt in range(1, TRIES + 1):
        before = len(wayland_input(session))
        act()
        rest()
        try:
            answer = wait_for(done, what, settle)
            print(f"{what}: took effect on try {attempt} of {TRIES}")
            return answer
        except Failure:
            seen = wayland_input(session)[before:]
            if ignored(seen):
                raise Failure(f"{what}: the program got it on try {attempt} ({seen}) and did "
                              "nothing") from None
            print(f"{what}: try {attempt} did not reach the program whole ({seen}); again")
    raise Failure(f"{what}: weston dropped it {TRIES} times")


def click_at(rect, point):
    rest()
    click(rect.x + point[0], rect.y + point[1])


# --- the cases ------------------------------------------------------------------------------


def case_startup(session):
    """The splash with its whole picture for about two seconds, alone; then the main window, and
    the splash's place shows the desktop again."""
    seen = gone = splash = None
    started = time.monotonic()
    while gone is None:
        check(session.alive(), "the program ended during start-up")
        check(time.monotonic() - started < 60, "no splash and main window within 60 s")
        shot = screenshot()
        now = time.monotonic()
        found = session.find_splash(shot)
        main = session.find_main(shot)
        check(not (found and main), "the splash and the main window show together")
        check(not main or seen, "the main window showed before the splash")
        if found and not seen:
            splash, seen = found, now
        if seen and not found:
            gone = now
    check(1.7 <= gone - seen <= 15, f"the splash was on the screen for {gone - seen:.2f} s")
    # Docks find the menu entry, its name and icon, by the application id.
    app_id = desktop_entry(session.source_dir)["id"]
    ids = set(re.findall(r'set_app_id\("([^"]*)"\)', session.program.log()))
    check(ids == {app_id}, f"the windows' application ids are {sorted(ids)}, not {app_id!r}")

    window = session.main_window()
    main_in_splash = [window.rect.moved(-splash.x, -splash.y)]
    desktop = session.desktop.crop(splash)
    left = []

    def desktop_back():  # weston fades a closed window out
        left[:] = screenshot().crop(splash).differences(desktop, main_in_splash, DESKTOP_TOLERANCE)
        return not left

    try:
        wait_for(desktop_back, "the desktop where the splash was", 3)
    except Failure:
        raise Failure(f"{len(left)} pixels of the splash stay on the desktop, the first "
                      f"{left[:1]}") from None


def case_corners(session):
    """Outside the corner ellipses weston's desktop shows, inside them the window."""
    window = session.main_window()
    shown = screenshot().crop(window.rect)
    faults = corner_faults(shown, session.desktop.crop(window.rect), DESKTOP_TOLERANCE)
    check(not faults, f"{len(faults)} pixels wrong in the corners, the first {faults[:1]}")


CORNERS = [(2, 2), (489, 2), (2, 298), (489, 298)]


def case_corner_click(session):
    """A drag from a corner, outside its ellipse, goes to the desktop and leaves the window in
    its place; a drag from the surface shows that the input reaches the program meanwhile."""
    window = session.main_window()
    place = window.rect
    for x, y in CORNERS:
        rest()
        drag(place.x + x, place.y + y, 40, 30)
        rest()
        stays(lambda: session.find_main(screenshot()) == place,
              f"a drag from the corner ({x}, {y}) moved the window")
    drag_window(session, place, (120, 180), (40, 30), "the background")


def toward_centre(place, dx, dy):
    """A move that keeps the window on weston's output, clear of the panel and the pointer's
    rest."""
    centre = (1280 - MAIN_SIZE[0]) // 2, (1024 - MAIN_SIZE[1]) // 2
    return (dx if place.x < centre[0] else -dx, dy if place.y < centre[1] else -dy)


def drag_window(session, place, start, move, what):
    """Drags by move from start in the window at place; gives back where the window went, which
    must be exactly place moved by the drag."""
    target = place.moved(*move)
    found = {}

    def moved():
        found["rect"] = session.find_main(screenshot())
        return found["rect"] not in (None, place)

    retried(session, lambda: drag(place.x + start[0], place.y + start[1], *move), moved,
            f"a drag by {move} from {what}", ignored=pressed_unmoved)
    check(found["rect"] == target,
          f"a drag by {move} from {what} moved the window from ({place.x}, {place.y}) to "
          f"{found['rect'] and (found['rect'].x, found['rect'].y)}, not ({target.x}, {target.y})")
    return target


DRAGS = [("the background", (120, 180), (60, 40)), ("the male pictogram", (50, 80), (90, 50)),
         ("the chart area", (245, 200), (35, 25))]


def case_drag(session):
    """A drag by the window's own surface moves it by exactly the drag."""
    place = session.main_window().rect
    for what, start, move in DRAGS:
        place = drag_window(session, place, start, toward_centre(place, *move), what)


def case_months(session):
    """Keys in the month list pick months; the chart and the verdict are those the program's own
    drawing code makes."""
    window = session.main_window()
    for month in range(1, 7):  # 31, 28, 31, 30, 31 and 30 days
        session.pick_and_check(window, ["Down"], month)


def title_bar_spot(box, from_right):
    return (box.width - from_right, -TITLE_BAR_RAISE)


def survives(session, box, what):
    """The program lives on and the About box stays as it was."""
    try:
        stays(lambda: session.alive() and session.find_about(screenshot()) == box, what, 1.0)
    except Failure:
        code = session.program.process.poll()
        raise Failure(f"{what}: " + ("the About box moved or went" if code is None else
                                     f"the program ended with exit code {code}")) from None


def open_about(session, window, what="the About button"):
    return retried(session, lambda: click_at(window.rect, ABOUT_BUTTON),
                   lambda: session.find_about(screenshot()), what)


def close_about_on_enter(session):
    key("Return")
    wait_for(lambda: session.find_about(screenshot()) is None, "the About box to close on Enter")
    check(session.alive(), "the program ended with the About box")


def case_about_title_bar(session):
    """The About box's title bar shows no maximise or minimise button; its close box closes the
    box as OK does: the main window takes keys again, and the box opens again."""
    window = session.main_window()
    box = open_about(session, window)
    shot = screenshot()
    for name, from_right in (("maximise", TITLE_BAR_MAXIMISE), ("minimise", TITLE_BAR_MINIMISE)):
        x, y = title_bar_spot(box, from_right)
        spot = shot.crop(Rect(box.x + x - 6, box.y + y - 6, 12, 12))
        # A title bar may shade from top to bottom; a button draws a shape across a row.
        shaped = [j for j in range(12) if len(set(spot.pixel(i, j) for i in range(12))) > 1]
        check(not shaped, f"the About box's title bar shows a {name} button "
                          f"({len(shaped)} rows of more than one colour where it would be)")
    retried(session, lambda: click_at(box, title_bar_spot(box, TITLE_BAR_CLOSE)),
            lambda: session.find_about(screenshot()) is None, "the About box's close box")
    check(session.alive(), "the program ended when the About box closed")
    # Weston does not hand the keyboard back to the main window; a click on it does, unless
    # the modal run still blocks it.
    click_at(window.rect, (120, 180))
    rest()
    session.pick_and_check(window, ["Down"], 1)
    open_about(session, window, "the About button again")
    close_about_on_enter(session)


def case_about_presses(session):
    """Presses where a maximise and a minimise button would be change nothing, and the program
    lives on; Enter still closes the box."""
    window = session.main_window()
    box = open_about(session, window)
    pressed = []
    for name, from_right in (("maximise", TITLE_BAR_MAXIMISE), ("minimise", TITLE_BAR_MINIMISE)):
        for attempt in range(1, TRIES + 1):  # a second apart, so never a double click
            before = len(wayland_input(session))
            click_at(box, title_bar_spot(box, from_right))
            rest()
            survives(session, box, f"a press where {name} would be")
            # The program's own title bar asks for a move at the press, so the release goes
            # to weston: the press reaching the program is the press tried.
            if "1" in wayland_input(session)[before:]:
                print(f"the press where {name} would be reached the program on try {attempt}")
                break
        else:
            raise Failure(f"weston dropped the press where {name} would be {TRIES} times")
        pressed.append(name)
    close_about_on_enter(session)


case_manual = cases.manual_story(cases.MANUAL_OPENINGS["manual"])
case_exit = cases.exit_story(cases.EXITS["exit"])


CASES = {name[len("case_"):]: f for name, f in globals().items() if name.startswith("case_")}

if __name__ == "__main__":
    raise SystemExit(cases.main(CASES, WestonSession))
