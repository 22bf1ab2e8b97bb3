"""End-to-end cases of the Windows program under Wine, each on the Wine desktop of a prefix of its
own (run_case.sh). The windows on that desktop are Wine's, no X windows: wine_windows.exe lists
them as xwininfo lists X windows, and the pictures they show find them on the screen. Wine draws
texts with its own fonts, so a text is judged by being there and fitting in its place; the
charts and pictures by their pixels.
Usage: wine_cases.py CASE wine PROGRAM HELPERS SOURCE_DIR, HELPERS the folder of
wine_windows.exe."""

import os
import subprocess
import sys
import tempfile
import time

import cases
from cases import (ABOUT_BUTTON, ABOUT_CAPTION, ABOUT_SIZE, CHART, MAIN_SIZE,
                   MAIL_LINK, TITLE, Session, check_centred, corner_faults)
from harness import (Failure, Picture, Program, Rect, Window, check, click, drag, key,
                     move_pointer, run, screenshot, stays, wait_for)
from wayland_cases import FoundByPictures

AUTHOR_MAIL = "mervane@tiskaro.ru"
SW_HIDE = 0
# The About box's e-mail address, in its client area.
ABOUT_MAIL_LINK = (140, 134)
# The picture buttons: where each panel stands, and its picture.
BUTTONS = {"manual": (Rect(8, 233, 60, 60), "manual.bmp"),
           "about": (Rect(420, 231, 60, 60), "about.bmp")}
# A press sinks a button by this much, right and down.
SINK = 2
# Where the pointer rests in the main window between the steps: the banded planet, which nothing
# covers and nothing is compared at. Wine's X driver hands a key to the window under the
# pointer (the X server's rule for a focus window's descendants); over the desktop it is lost.
REST = (60, 160)


class WineProgram(Program):
    """The program started by wine; its windows are those wine_windows.exe lists."""

    lister = None

    def __init__(self, path, wayland=False, **variables):
        super().__init__(path, launcher=("wine",), **variables)

    def list_windows(self, *options):
        """The lines wine_windows.exe prints. A Wine process now and then fails to start on a
        crowded machine, before it runs any of the lister: it is started again, twice at most."""
        for attempt in range(3):
            # Into files: a Wine process that the lister starts, the desktop's, keeps a pipe open.
            with tempfile.TemporaryFile("w+", encoding="utf-8") as listing, \
                    tempfile.TemporaryFile("w+", encoding="utf-8", errors="replace") as errors:
                code = subprocess.run(["wine", self.lister, *options], stdout=listing,
                                      stderr=errors).returncode
                listing.seek(0)
                errors.seek(0)
                if code == 0:
                    return listing.read().splitlines()
                said = errors.read().strip()
            print(f"wine_windows.exe ended with {code}: {said[-400:]}")
        check(False, "wine_windows.exe failed three times")

    def listed(self):
        """(handle, rectangle, title) of each visible top-level window, topmost first."""
        lines = self.list_windows()
        found = []
        for line in lines:
            handle, x, y, width, height, title = line.rstrip("\r").split("\t", 5)
            found.append((int(handle), Rect(int(x), int(y), int(width), int(height)), title))
        return found

    def windows(self):
        return [Window(handle, rect) for handle, rect, _ in self.listed()]

    def titled(self, title):
        return next((Window(h, rect) for h, rect, name in self.listed() if name == title), None)

    def geometry(self, handle):
        """The window's rectangle, or None once it is hidden."""
        return next((rect for h, rect, _ in self.listed() if h == handle), None)


class WineSession(FoundByPictures, Session):
    program_class = WineProgram

    def __init__(self, setup, program, helpers, source_dir):
        WineProgram.lister = os.path.join(helpers, "wine_windows.exe")
        super().__init__(setup, program, None, source_dir, wayland=False)
        self.load_pictures(source_dir)
        self.mail_record = os.path.join(os.environ["WINEPREFIX"], "drive_c", "mail-links.txt")
        print("Wine differs from Windows: a key goes to the window under the X pointer, and is "
              "lost over the desktop; the pointer rests on the main window between the steps")

    # --- the means the stories ask of a setup ---------------------------------------------

    def rest_pointer(self):
        """On the main window: Wine hands a key to the window under the X pointer."""
        rest(self.main)

    def about_client(self):
        return wait_for(lambda: self.find_about(screenshot()), "the About box's photograph")

    def check_about_centred(self, box):
        """Wine's window is the box with its frame: its client area, found by the photograph, of
        the box's size, and the window centred."""
        client = self.about_client()
        check((client.width, client.height) == ABOUT_SIZE,
              f"the About box's client area is {client}")
        check_centred(box.rect, "the About box")

    def move_about_box(self, box, dx, dy):
        """By its title bar, between the window's top and its client area."""
        drag(box.rect.x + 100, (box.rect.y + self.about_client().y) // 2, dx, dy)
        return dx, dy

    def save_drawn_chart(self, month):
        """The program's own drawing is not built for Windows; the reference alone tells."""

    def word_areas(self, verdict):
        """Each word's row, from its label's left edge to the chart's right one: Wine's letters
        are not those of the reference words, and may be wider."""
        own, other = super().word_areas(verdict)
        return (Rect(own.x, own.y, CHART.width - own.x, own.height),
                Rect(other.x, other.y, CHART.width - other.x, other.height))

    def check_word(self, verdict, shown, expected, changed, area, what):
        """A word is there, begins at its label's left edge and ends inside the chart, and
        covers the chart as letters do: each pixel it changed is the chart's own blended
        towards one colour, that of its strongest pixel, so that no bar under it may differ."""
        check(len(changed) >= 30, f"{what}: the word changes {len(changed)} pixels of its row")
        left = min(x for x, _ in changed)
        right = max(x for x, _ in changed)
        check(left - area.x <= 2, f"{what}: the word begins {left - area.x} pixels right of "
              "its label's edge")
        check(right - left >= 25 and right < CHART.width - 1,
              f"{what}: the word spans the chart's columns {left} to {right}")

        def change(p):
            return [a - b for a, b in zip(shown.pixel(*p), expected.pixel(*p))]

        strongest = max(changed, key=lambda p: max(map(abs, change(p))))
        ink = shown.pixel(*strongest)
        unlike = [p for p in changed if not blended(shown.pixel(*p), expected.pixel(*p), ink)]
        check(not unlike, f"{what}: {len(unlike)} pixels under the word are not the chart's "
              f"blended with the letters' {ink}, the first at {unlike[:1]}: "
              f"{unlike and shown.pixel(*unlike[0])}, the chart there "
              f"{unlike and expected.pixel(*unlike[0])}")

    def mail_links(self):
        """What the stand-in mail program was given, as (show command, link) in order."""
        if not os.path.exists(self.mail_record):
            return []
        with open(self.mail_record, encoding="utf-8") as record:
            return [(int(show), link) for show, link in
                    (line.rstrip("\r\n").split(" ", 1) for line in record)]


def blended(pixel, under, ink, tolerance=3, spread=0.35):
    """Whether pixel is under covered by ink: each channel between the two, and the channels
    covered to much the same degree (smoothed letters blend each channel a little otherwise)."""
    degrees = []
    for p, u, i in zip(pixel, under, ink):
        if abs(i - u) <= 2 * tolerance:
            if abs(p - u) > tolerance:
                return False
            continue
        degree = (p - u) / (i - u)
        if not -tolerance / abs(i - u) <= degree <= 1 + tolerance / abs(i - u):
            return False
        degrees.append(degree)
    return not degrees or max(degrees) - min(degrees) <= spread


def at(window, point):
    return window.rect.x + point[0], window.rect.y + point[1]


def rest(window):
    move_pointer(window.rect.x + REST[0], window.rect.y + REST[1])


def check_alone(session, window, what):
    listed = session.program.windows()
    check([w.id for w in listed] == [window.id], f"{what}: windows {listed}")


# --- the cases ------------------------------------------------------------------------------


def case_startup(session):
    """The splash, centred, for about two seconds before any other window; then the main
    window alone, 492 x 301, centred, the desktop showing in its cut corners, where a drag does
    not move it."""
    started = time.monotonic()
    splash = seen = None
    while True:
        shot = screenshot()
        now = time.monotonic()
        found = session.find_splash(shot)
        if splash is None and found:
            splash, seen = found, now
        if splash is not None and not found:
            gone = now
            break
        check(splash is not None or session.find_main(shot) is None,
              "the main window showed before the splash")
        check(session.alive(), "the program ended during start-up")
        check(now - started < 60, "no splash within 60 s")
        time.sleep(0.03)
    check_centred(splash, "the splash")
    check(1.7 <= gone - seen <= 15, f"the splash was on the screen for {gone - seen:.2f} s")
    print(f"the splash was on the screen for {gone - seen:.2f} s")

    window = session.main_window()
    check_alone(session, window, "after the splash")
    check((window.rect.width, window.rect.height) == MAIN_SIZE, f"the main window is {window}")
    check_centred(window.rect, "the main window")
    faults = corner_faults(screenshot().crop(window.rect))
    check(not faults, f"{len(faults)} pixels wrong in the corners, the first {faults[:1]}")
    drag(*at(window, (2, 2)), 40, 30)
    stays(lambda: session.program.geometry(window.id) == window.rect,
          "a drag from a corner moved the window")


def case_drag(session):
    """Dragging by the window's surface moves it by exactly the drag; a drag that starts on a
    child window does not."""
    window = session.main_window()
    place = window.rect
    moves = iter(cases.MOVES)
    for what, (x, y), moves_window in cases.DRAGS:
        dx, dy = next(moves) if moves_window else (50, 30)
        drag(place.x + x, place.y + y, dx, dy)
        if not moves_window:
            stays(lambda: session.program.geometry(window.id) == place,
                  f"a drag from {what} moved the window")
            continue
        target = place.moved(dx, dy)
        try:
            wait_for(lambda: session.program.geometry(window.id) == target, "the move", 10)
        except Failure:
            now = session.program.geometry(window.id)
            raise Failure(f"a drag by ({dx}, {dy}) from {what} left the window at "
                          f"{now and (now.x, now.y)}, not ({target.x}, {target.y})") from None
        place = target
        rest(Window(window.id, place))
    # The picture moved with the window, whole.
    check(session.find_main(screenshot()) == place, "the window's picture is not where it is")


def button_sinks_while_held(session, window, name, button):
    """Presses the mouse button on the picture button and checks, while it is held, that the
    picture stands sunk and that nothing else has happened; then releases."""
    panel, file = BUTTONS[name]
    picture = Picture.from_file(os.path.join(session.source_dir, "ui", "main", file))
    move_pointer(*at(window, (panel.x + panel.width // 2, panel.y + panel.height // 2)))
    time.sleep(0.1)
    run("xdotool", "mousedown", button)
    sunk = Rect(window.rect.x + panel.x + SINK, window.rect.y + panel.y + SINK, panel.width,
                panel.height)
    try:
        wait_for(lambda: screenshot().crop(sunk).rgb == picture.rgb,
                 f"the {name} button sunk by {SINK} pixels while held", 5)
        stays(lambda: len(session.program.windows()) == 1, f"the {name} button acted on the press")
    finally:
        run("xdotool", "mouseup", button)
    rest(window)


def check_button_up(session, window, name):
    panel, file = BUTTONS[name]
    picture = Picture.from_file(os.path.join(session.source_dir, "ui", "main", file))
    check(screenshot().crop(panel.moved(window.rect.x, window.rect.y)).rgb == picture.rgb,
          f"the {name} button is not back in its place after the release")


def case_buttons(session):
    """The picture buttons sink while held and act on the release, the right mouse button as
    the left: the manual's message, captioned with the application title, its text there and
    inside the box, closing on Enter; then the About box; the month list has the focus after
    each."""
    window = session.main_window()
    button_sinks_while_held(session, window, "manual", "1")
    box = wait_for(lambda: cases.other_window(session, window), "the manual's message")
    check_button_up(session, window, "manual")
    check(session.program.titled(TITLE) == box, f"the message box is not captioned {TITLE!r}")
    check_text_inside(screenshot().crop(box.rect), "the manual's message", min_width=200)
    placed = box.rect
    session.close_manual_box(box)
    session.pick_and_check(window, ["Down"], 1)

    button_sinks_while_held(session, window, "about", "3")
    box = wait_for(lambda: session.program.titled(ABOUT_CAPTION), "the About box on a right click")
    check_button_up(session, window, "about")
    key("Return")
    wait_for(lambda: session.program.geometry(box.id) is None, "the About box to close", 10)
    session.pick_and_check(window, ["Down"], 2)
    check_centred(placed, "the manual's message")


def check_text_inside(picture, what, min_width):
    """Dark text on the box's face, at least min_width pixels wide and clear of its edges: the
    words are there and fit. The box's face is its commonest colour."""
    counts = {}
    for y in range(picture.height):
        for x in range(picture.width):
            counts[picture.pixel(x, y)] = counts.get(picture.pixel(x, y), 0) + 1
    face = max(counts, key=counts.get)
    dark = [(x, y) for y in range(picture.height) for x in range(picture.width)
            if sum(picture.pixel(x, y)) < sum(face) // 3]
    check(dark, f"{what}: no text")
    xs = [x for x, _ in dark]
    check(max(xs) - min(xs) >= min_width, f"{what}: the text spans {max(xs) - min(xs)} pixels")
    check(min(xs) > 2 and max(xs) < picture.width - 3, f"{what}: the text reaches the box's edge")


def case_mail(session):
    """Each click on the notice, and on the About box's address, hands "mailto:" and the
    author's address to the shell, which starts the program registered for it, told to show no
    window (SW_HIDE); the About box stays open."""
    window = session.main_window()
    for clicks in (1, 2):
        click(*at(window, MAIL_LINK))
        rest(window)
        wait_for(lambda: len(session.mail_links()) == clicks, f"click {clicks} to reach the "
                 "mail program", 10)
    check(session.mail_links() == [(SW_HIDE, f"mailto:{AUTHOR_MAIL}")] * 2,
          f"the mail program was given {session.mail_links()}")
    check_alone(session, window, "after the mail link")
    session.pick_and_check(window, ["Down"], 1)

    click(*at(window, ABOUT_BUTTON))
    box = wait_for(lambda: session.program.titled(ABOUT_CAPTION), "the About box")
    client = session.about_client()
    click(client.x + ABOUT_MAIL_LINK[0], client.y + ABOUT_MAIL_LINK[1])
    rest(window)
    wait_for(lambda: len(session.mail_links()) == 3, "the About box's link to reach the mail "
             "program", 10)
    check(session.mail_links() == [(SW_HIDE, f"mailto:{AUTHOR_MAIL}")] * 3,
          f"the mail program was given {session.mail_links()}")
    check(session.program.geometry(box.id) == box.rect, "the mail link closed the About box")
    key("Return")
    wait_for(lambda: session.program.geometry(box.id) is None, "the About box to close", 10)


CASES = {name[len("case_"):]: f for name, f in globals().items() if name.startswith("case_")}
# The cases that the Windows program passes as the Linux one does.
CASES.update({name: cases.CASES[name] for name in ("months", "about", "exit", "key_exit")})


if __name__ == "__main__":
    sys.exit(cases.main(CASES, WineSession))
