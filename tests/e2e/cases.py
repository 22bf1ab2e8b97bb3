"""End-to-end cases: the real program on an X server, driven only from outside.
Usage: cases.py CASE SETUP PROGRAM RENDER_CHART SOURCE_DIR
SETUP is "bare" (no window manager) or "wm" (a window manager runs); the cases on weston are in
wayland_cases.py."""

import math
import os
import subprocess
import sys
import tempfile
import time

from harness import (Failure, Picture, Program, Rect, check, check_same, click, drag,
                     frame_extents, key, move_pointer, pointer_window, root_window, run,
                     save_screenshot, screen_size, screenshot, stays, tap, type_text, wait_for,
                     window_geometry, window_name, window_state)

ROOT_COLOUR = (255, 0, 255)  # painted on the root by run_case.sh; no picture of the program has it

MAIN_SIZE = (492, 301)
SPLASH_SIZE = (315, 110)
ABOUT_SIZE = (285, 174)
CORNER_ELLIPSE = 50
TITLE = "Tiskaromervane"  # the application title, from the executable's name
ABOUT_CAPTION = "О программе..."

# Whether a window manager frames the windows, on each X11 setup that moves a box.
FRAMED = {"bare": False, "wm": True}

# In the main window.
CHART = Rect(168, 144, 155, 113)
BOY_LABEL = Rect(224, 151, 51, 13)
GIRL_LABEL = Rect(224, 234, 49, 13)
LIST_FIELD = Rect(180, 113, 119, 15)  # inside the list's frame, left of its arrow
LIST_TEXT = Rect(183, 116, 113, 9)  # in it, clear of a focus frame drawn inside the field
MOTHER_DATE = Rect(262, 60, 137, 21)
FATHER_DATE = Rect(86, 60, 137, 21)
BOTH_DATES = Rect(88, 62, 309, 17)  # from inside the father's date to inside the mother's
MOTHER_DAY = (268, 70)  # over the "7" of "7 августа 1980 г."
MOTHER_MONTH_NAME = (290, 70)  # over "августа"
MANUAL_BUTTON = (38, 263)
EXIT_BUTTON = (468, 22)
MINIMIZE_BUTTON = (433, 22)
ABOUT_BUTTON = (450, 261)
MAIL_LINK = (246, 283)  # the notice strip's text

# Start dates: the mother born in August, the father in March.
MOTHER_MONTH = 8
FATHER_MONTH = 3

# Written down once from the rules, not from the program: the parents' birth months give the
# pair code, the pair code the curve the cycle starts at, the conception month the curve along
# the cycle, and the sign of that curve on day 16 the verdict. Mother August, father March:
# pair code 12, the cycle starts at curve 8 (January), so curves 8, 9, 10, 11, 12, 1, 2, 3, 4,
# 5, 6, 7. Mother March, father March: pair code 3, the cycle starts at curve 4. Curves 1, 2,
# 4, 5, 6 and 10 are above zero on day 16 (a boy), the others below (a girl).
VERDICTS = {
    (8, 3): "girl girl boy girl girl boy boy girl boy boy boy girl".split(),
    (3, 3): "boy boy boy girl girl girl boy girl girl boy boy girl".split(),
}
# Thirty days have April, June, September and November; February has 28 here, whatever the year.
DAYS = [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]
# Pictures of what the windows must show, drawn once and looked at: the charts of the months the
# cases pick, the verdicts' words, the manual's message.
REFERENCES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "references")


def reference_chart(mother_month, father_month, month):
    name = f"mother{mother_month:02d}-father{father_month:02d}-month{month:02d}.png"
    return Picture.from_file(os.path.join(REFERENCES, name))


def word_footprint(verdict):
    """The pixels of its label that the verdict's word changes, whatever the chart under it:
    white in references/word-boy.png and word-girl.png."""
    mask = Picture.from_file(os.path.join(REFERENCES, f"word-{verdict}.png"))
    return {(x, y) for y in range(mask.height) for x in range(mask.width)
            if mask.pixel(x, y) == (255, 255, 255)}


class Session:
    """One run of the program, with what the cases share."""

    program_class = Program

    def __init__(self, setup, program, render_chart, source_dir, wayland=None, trace=False):
        self.setup = setup
        self.program_path = program
        self.render_chart = render_chart
        self.source_dir = source_dir
        # The program's own Russian locale, as its users run it.
        # On headless weston the client's requests are logged, to read the application id.
        traced = {"WAYLAND_DEBUG": "client"} if setup == "wayland" or trace else {}
        if wayland is None:
            wayland = setup.startswith("wayland")
        self.wayland = wayland
        self.program = self.program_class(program, wayland=wayland, LANG="ru_RU.UTF-8",
                                          LC_ALL="", **traced)
        self.mother_month = MOTHER_MONTH
        self.folder = tempfile.TemporaryDirectory(prefix="tm-e2e-charts-")

    def main_window(self):
        """The main window once the setup finds it, within 60 s, and painted; the pointer rests
        where the setup rests it."""
        self.main = wait_for(self.find_main_window, "the main window", 60)
        self.rest_pointer()
        wait_for(lambda: painted(self.main.rect), "the main window painted", 10)
        return self.main

    def find_main_window(self):
        """The program's window of the main window's size."""
        return self.program.window_sized(*MAIN_SIZE)

    def alive(self):
        return self.program.process.poll() is None

    def expected_chart(self, month):
        return (reference_chart(self.mother_month, FATHER_MONTH, month),
                VERDICTS[self.mother_month, FATHER_MONTH][month - 1], DAYS[month - 1])

    def save_drawn_chart(self, month):
        """What the program's own drawing code makes of the month, beside the failure's
        screenshot, for a person to tell a drawing fault from a fault on the screen."""
        path = os.path.join(self.folder.name, "drawn.ppm")
        run(self.render_chart, self.mother_month, FATHER_MONTH, month, path)
        run("convert", path, f"e2e-drawn-chart-{month}.png", allow_failure=True)

    def pick_and_check(self, window, keys, month, delay=60):
        """Presses keys in the month list and checks that the month's result is shown."""
        expected, verdict, days = self.expected_chart(month)
        own, other = self.word_areas(verdict)
        what = f"month {month} ({days} days, {verdict})"
        key(*keys, delay=delay)
        area = CHART.moved(window.rect.x, window.rect.y)
        last = {}

        def chart_shown():
            last["chart"] = screenshot().crop(area)
            return not last["chart"].differences(expected, skip=(own, other))

        try:
            wait_for(chart_shown, f"the chart of {what}", 10)
        except Failure:
            self.save_drawn_chart(month)
            check_same(last["chart"], expected, f"the chart of {what} on the screen", (own, other))
        differences = last["chart"].differences(expected)  # now only where the words go
        self.check_word(verdict, last["chart"], expected,
                        [p for p in differences if own.contains(*p)], own, what)
        stray = [p for p in differences if other.contains(*p)]
        check(not stray, f"{what}: the other verdict label is not empty ({len(stray)} pixels)")

    def word_areas(self, verdict):
        """Where the verdict's word goes in the chart, and where the other word would go."""
        labels = {"boy": BOY_LABEL.moved(-CHART.x, -CHART.y),
                  "girl": GIRL_LABEL.moved(-CHART.x, -CHART.y)}
        return labels[verdict], labels["girl" if verdict == "boy" else "boy"]

    def check_word(self, verdict, shown, expected, changed, area, what):
        """The pixels that the word changed in its area are those its drawing changes."""
        word = {(x - area.x, y - area.y) for x, y in changed}
        expected_word = word_footprint(verdict)
        check(word == expected_word, f"{what}: the word in its label changes {len(word)} pixels, "
              f"{len(word ^ expected_word)} of them or of the word's {len(expected_word)} not "
              f"where the word's do")

    def restart(self, locale="ru_RU", arguments=()):
        """The program started again, in another locale or with the toolkit's options."""
        self.program.end()
        wait_for(lambda: not self.program.windows(), "the last start's windows gone")
        self.program = Program(self.program_path, arguments=arguments, LANG=f"{locale}.UTF-8",
                               LC_ALL="")

    # --- the means the stories ask of a setup ---------------------------------------------

    def press_manual_button(self, window):
        """The manual button acts on its release, not while it is held."""
        move_pointer(window.rect.x + MANUAL_BUTTON[0], window.rect.y + MANUAL_BUTTON[1])
        run("xdotool", "mousedown", "1")
        stays(lambda: len(self.program.windows()) == 1, "a message box opened on the press")
        run("xdotool", "mouseup", "1")

    def open_manual_box(self, window, opening):
        """The program's other window, captioned with the title, of the size and pixels of
        references/manual-message.png."""
        opening()
        box = wait_for(lambda: other_window(self, window), "the message box")
        check(window_name(box.id) == TITLE, f"the message box is captioned {window_name(box.id)!r}")
        self.rest_pointer()
        expected = manual_message()
        check((box.rect.width, box.rect.height) == (expected.width, expected.height),
              f"the message box is {box.rect.width} x {box.rect.height}")
        try:
            wait_for(lambda: not screenshot().crop(box.rect).differences(expected), "the message",
                     5)
        except Failure:
            check_same(screenshot().crop(box.rect), expected, "the message box")
        return box

    def close_manual_box(self, box):
        key("Return")
        wait_for(lambda: self.program.geometry(box.id) is None, "the message box to close on Enter",
                 10)

    def keys_reach_main(self, window):
        """A key in the month list, which has the focus again, picks January."""
        self.pick_and_check(window, ["Down"], 1)

    def press_exit_button(self, window):
        click(window.rect.x + EXIT_BUTTON[0], window.rect.y + EXIT_BUTTON[1])

    def rest_pointer(self):
        """Off the windows, where a key still goes to the one that has the focus."""
        move_pointer(1, 1)

    def open_about_box(self, window, opening, what):
        opening()
        return wait_for(lambda: about_box(self), what)

    def about_box_place(self, box):
        """Where the box stands, or None once it has closed."""
        return self.program.geometry(box.id)

    def check_about_opened(self, window, box):
        """The box centred, and modal: the main window's exit button does nothing while it is
        up."""
        self.check_about_centred(box)
        self.press_exit_button(window)
        self.rest_pointer()
        about_stays(self, box, "the main window took a click on its exit button while the About "
                               "box was up")

    def check_about_centred(self, box):
        """The box of its size, and under a window manager its frame, centred."""
        check((box.rect.width, box.rect.height) == ABOUT_SIZE, f"the About box is {box.rect}")
        left, right, top, bottom = frame_extents(box.id)
        frame = Rect(box.rect.x - left, box.rect.y - top, box.rect.width + left + right,
                     box.rect.height + top + bottom)
        check_centred(frame, "the About box")

    def about_closings(self):
        """The ways of closing the About box besides Enter: none here."""
        return []

    def move_about_box(self, box, dx, dy):
        """As the user moves it: by its title bar where a window manager frames it; where none
        does, as a window manager would, by asking the X server. Gives back the move."""
        if FRAMED[self.setup]:
            top = frame_extents(box.id)[2]
            drag(box.rect.x + 100, box.rect.y - top // 2, dx, dy)
        else:
            run("xdotool", "windowmove", box.id, box.rect.x + dx, box.rect.y + dy)
        return dx, dy

    def close(self):
        self.program.end()


def desktop_entry(source_dir):
    """The keys of the program's menu entry, and its file's name without ".desktop"."""
    path = os.path.join(source_dir, "share/ru.tiskaro.TiskaroMervane.desktop")
    with open(path, encoding="utf-8") as entry:
        keys = dict(line.rstrip("\n").split("=", 1) for line in entry if "=" in line)
    keys["id"] = os.path.basename(path)[:-len(".desktop")]
    return keys


def painted(rect):
    """The window's middle shows, and two screenshots a moment apart agree on it: on a loaded
    machine its date fields may come a frame after the rest."""
    first = screenshot().crop(rect)
    if first.pixel(rect.width // 2, rect.height // 2) == ROOT_COLOUR:
        return False
    time.sleep(0.2)
    return not screenshot().crop(rect).differences(first)


def check_centred(rect, what, tolerance=(1, 1)):
    width, height = screen_size()
    x, y = (width - rect.width) / 2, (height - rect.height) / 2
    check(abs(rect.x - x) <= tolerance[0] and abs(rect.y - y) <= tolerance[1],
          f"{what} at ({rect.x}, {rect.y}), not centred at ({x}, {y})")


def corner_pixels(width, height):
    """The pixels of the four 50 x 50 corner squares of a window, each with whether it lies
    outside the corner ellipse, where the screen shows what lies behind the window; a band along
    the curve is left out."""
    radius = CORNER_ELLIPSE / 2
    for qy in range(int(radius)):
        for qx in range(int(radius)):
            distance = math.hypot(qx + 0.5 - radius, qy + 0.5 - radius)
            if abs(distance - radius) < 2:
                continue
            outside = distance > radius
            for x, y in ((qx, qy), (width - 1 - qx, qy), (qx, height - 1 - qy),
                         (width - 1 - qx, height - 1 - qy)):
                yield x, y, outside


def corner_faults(window_picture, behind=None, tolerance=0):
    """Pixels of the corners on the wrong side of the ellipses: outside them the screen must
    show what lies behind the window (the root colour unless behind, a picture of the same place
    without the window, says otherwise), inside them the window."""
    faults = []

    def shows_behind(x, y):
        expected = behind.pixel(x, y) if behind else ROOT_COLOUR
        return max(abs(a - b) for a, b in zip(window_picture.pixel(x, y), expected)) <= tolerance

    for x, y, outside in corner_pixels(window_picture.width, window_picture.height):
        if shows_behind(x, y) != outside:
            faults.append((x, y, "window shows" if outside else "what is behind shows"))
    return faults


# --- the cases ------------------------------------------------------------------------------


def case_startup(session):
    """The splash, centred, for about two seconds, then gone; then the main window, centred,
    its corners cut."""
    program = session.program
    splash_picture = Picture.from_file(os.path.join(session.source_dir, "ui/logo/splash.jpg"))
    started = time.monotonic()
    splash = None
    seen = None
    picture_shown = False
    while True:
        windows = program.windows()
        now = time.monotonic()
        splashes = [w for w in windows if (w.rect.width, w.rect.height) == SPLASH_SIZE]
        if splash is not None and not splashes:
            gone = now
            break
        check(len(windows) == len(splashes),
              f"a window {[w.rect for w in windows if w not in splashes]} showed "
              f"{'with' if splashes else 'before'} the splash")
        if splashes:
            if splash is None:
                splash, seen = splashes[0], now
            if not picture_shown:
                shown = screenshot().crop(splash.rect)
                picture_shown = not shown.differences(splash_picture, tolerance=2)
        check(program.process.poll() is None, "the program ended during start-up")
        check(now - started < 60, "no splash within 60 s")
        time.sleep(0.03)
    check_centred(splash.rect, "the splash")
    check(1.7 <= gone - seen <= 15, f"the splash was on the screen for {gone - seen:.2f} s")
    check(picture_shown, "the splash never showed its picture")

    window = session.main_window()
    check([w.id for w in program.windows()] == [window.id], "the main window is not alone")
    # Task bars find the menu entry, its name and icon, by the window's class.
    entry_class = desktop_entry(session.source_dir)["StartupWMClass"]
    window_class = run("xprop", "-id", window.id, "WM_CLASS").split("=")[1].split(",")[1]
    check(window_class.strip().strip('"') == entry_class,
          f"the window's class is {window_class.strip()}, the menu entry's {entry_class}")
    check_centred(window.rect, "the main window")
    faults = corner_faults(screenshot().crop(window.rect))
    check(not faults, f"{len(faults)} pixels wrong in the corners, the first {faults[:1]}")

    # The corners belong to what lies behind: the pointer is over the root there, and a drag
    # from there does not move the window.
    root = root_window()
    for x, y in ((2, 2), (489, 2), (2, 298), (489, 298)):
        move_pointer(window.rect.x + x, window.rect.y + y)
        check(pointer_window() == root, f"the window takes the pointer at its corner ({x}, {y})")
    move_pointer(window.rect.x + 100, window.rect.y + 100)
    check(pointer_window() != root, "the window does not take the pointer inside")
    drag(window.rect.x + 2, window.rect.y + 2, 40, 30)
    stays(lambda: window_geometry(window.id) == window.rect,
          "a drag from a corner moved the window")


def case_months(session):
    """A key in the month list picks a month; the chart and the verdict shown are those the
    rules give; a date changed with the keys clears the result."""
    window = session.main_window()
    start = screenshot()
    background = start.crop(CHART.moved(window.rect.x, window.rect.y))
    blank_list = start.crop(LIST_FIELD.moved(window.rect.x, window.rect.y))
    mother_date = start.crop(MOTHER_DATE.moved(window.rect.x, window.rect.y))

    # The whole year: each of the twelve curves once, in months of 31, 30 and 28 days.
    for month in range(1, 13):
        session.pick_and_check(window, ["Down"], month)

    # Tab leads from the list to the mother's date, Up steps its first field.
    key("Tab", "Up")
    area = CHART.moved(window.rect.x, window.rect.y)
    wait_for(lambda: not screenshot().crop(area).differences(background),
             "the background in the chart area after a date change", 10)
    key("Tab", "Tab")  # over the father's date back to the list
    shot = screenshot()
    check(shot.crop(MOTHER_DATE.moved(window.rect.x, window.rect.y)).differences(mother_date),
          "the mother's date did not change")
    check_same(shot.crop(LIST_FIELD.moved(window.rect.x, window.rect.y)), blank_list,
               "the month list after the date change")
    session.pick_and_check(window, ["Down"], 1)


DRAGS = [  # (where the press starts, in the window; whether the window follows)
    ("the father's date picker", (150, 70), False),
    ("the background", (120, 180), True),
    ("the mother's date picker", (330, 70), False),
    ("the male pictogram", (50, 80), True),
    ("the bottom row of the notice strip", (246, 291), False),
    ("a caption", (100, 50), True),
    ("the chart area", (245, 200), True),
]
MOVES = [(60, 40), (-90, -50), (35, 25), (-20, 30)]


def case_drag(session):
    """Dragging by the window's surface moves it by the drag; a drag that starts on a child
    window does not."""
    window = session.main_window()
    place = window.rect
    moves = iter(MOVES)
    for what, (x, y), moves_window in DRAGS:
        dx, dy = next(moves) if moves_window else (50, 30)
        drag(place.x + x, place.y + y, dx, dy)
        if moves_window:
            target = place.moved(dx, dy)
            try:
                place = wait_for(lambda: window_geometry(window.id) == target and target,
                                 f"the window at ({target.x}, {target.y})", 10)
            except Failure:
                now = window_geometry(window.id)
                raise Failure(f"a drag by ({dx}, {dy}) from {what} left the window at "
                              f"{now and (now.x, now.y)}, not ({target.x}, {target.y})") from None
        else:
            stays(lambda: window_geometry(window.id) == place,
                  f"a drag from {what} moved the window")


# The ways the manual's message box is opened, each a case: its button, pressed as the setup
# presses it, and F1 in the month list.
MANUAL_OPENINGS = {
    "manual": lambda session, window: session.press_manual_button(window),
    "key_manual": lambda session, window: key("F1"),
}


def manual_story(open_box):
    def case(session):
        """The manual's message box, opened by a way, is there, captioned with the application
        title and showing its message; it closes on Enter or its OK, and the main window takes
        keys again."""
        window = session.main_window()
        box = session.open_manual_box(window, lambda: open_box(session, window))
        session.close_manual_box(box)
        session.keys_reach_main(window)

    return case


def manual_message():
    """The manual's message box as it must look inside its frame: its text and its button."""
    return Picture.from_file(os.path.join(REFERENCES, "manual-message.png"))


def window_icons(window_id):
    """The pictures of the window's icon as the window manager reads them (_NET_WM_ICON): by
    side, each a list of (alpha, red, green, blue), row after row."""
    listing = run("xprop", "-id", window_id, "-notype", "32c", "_NET_WM_ICON", allow_failure=True)
    check("=" in listing, f"the window has no icon: {listing.strip()}")
    words = [int(w) for w in listing.split("=", 1)[1].split(",")]
    icons = {}
    while words:
        width, height, words = words[0], words[1], words[2:]
        pixels, words = words[:width * height], words[width * height:]
        icons[width] = [(p >> 24 & 255, p >> 16 & 255, p >> 8 & 255, p & 255) for p in pixels]
    return icons


def case_first_sight(session):
    """Each window shows its picture from the moment it is mapped, before the program has
    painted: the splash its picture, the main window what it shows once painted, but for the
    list, which takes the focus as the window becomes active, and the cut corners."""
    session.program.end()
    wait_for(lambda: not session.program.windows(), "the first start's windows gone")
    with tempfile.TemporaryDirectory(prefix="tm-e2e-sight-") as folder:
        sight = subprocess.Popen([os.path.join(os.path.dirname(session.render_chart),
                                               "first_sight"), "2", folder],
                                 stdout=subprocess.PIPE, text=True)
        try:
            check(sight.stdout.readline().strip() == "ready", "first_sight did not start")
            session.program = Program(session.program_path, LANG="ru_RU.UTF-8", LC_ALL="")
            check(sight.wait(60) == 0, "first_sight did not read two windows")
            splash = Picture.from_file(os.path.join(folder, "window-1.ppm"))
            main = Picture.from_file(os.path.join(folder, "window-2.ppm"))
        finally:
            if sight.poll() is None:
                sight.kill()
    splash_picture = Picture.from_file(os.path.join(session.source_dir, "ui/logo/splash.jpg"))
    check(not splash.differences(splash_picture, tolerance=2),
          "the splash showed something else than its picture as it was mapped")
    window = session.main_window()
    list_box = Rect(177, 110, 145, 21)
    corner = CORNER_ELLIPSE // 2
    corners = [Rect(x, y, corner, corner) for x in (0, MAIN_SIZE[0] - corner)
               for y in (0, MAIN_SIZE[1] - corner)]
    check_same(main, screenshot().crop(window.rect), "the main window as it was mapped",
               skip=[list_box] + corners)


def case_icon(session):
    """The window's icon holds each size as drawn (ui/icon/TiskaroMervane-N.png, read by
    ImageMagick): opaque where the drawing is at least half opaque, of the drawing's grey."""
    window = session.main_window()
    icons = window_icons(window.id)
    for side in (16, 22, 24, 32, 48):
        check(side in icons, f"the window's icon has no {side} x {side} picture: {sorted(icons)}")
        path = os.path.join(session.source_dir, "ui", "icon", f"TiskaroMervane-{side}.png")
        drawn = subprocess.run(["convert", path, "-depth", "8", "rgba:-"], check=True,
                               capture_output=True).stdout
        wrong = 0
        for i, (alpha, red, green, blue) in enumerate(icons[side]):
            grey, opaque = drawn[4 * i], drawn[4 * i + 3] >= 128
            if (alpha == 255) != opaque or (opaque and (red, green, blue) != (grey,) * 3):
                wrong += 1
        check(not wrong, f"{wrong} of the {side * side} pixels of the {side} x {side} icon are "
              "not as drawn")


def case_manual_minimise(session):
    """Minimising the manual's message box takes the main window with it; restoring the main
    window brings both back, and the box still closes on Enter."""
    window = session.main_window()
    click(window.rect.x + MANUAL_BUTTON[0], window.rect.y + MANUAL_BUTTON[1])
    box = wait_for(lambda: other_window(session, window), "the message box")
    run("xdotool", "windowminimize", box.id)
    wait_for(lambda: window_geometry(box.id) is None, "the message box to leave the screen", 10)
    wait_for(lambda: window_geometry(window.id) is None,
             "the main window to leave the screen with its message box", 10)
    run("xdotool", "windowactivate", window.id)  # what a task bar does
    wait_for(lambda: window_geometry(box.id) is not None, "the message box back", 10)
    move_pointer(1, 1)
    key("Return")
    wait_for(lambda: window_geometry(box.id) is None, "the message box to close on Enter", 10)
    session.pick_and_check(window, ["Down"], 1)


def case_tap(session):
    """A tap on the surface, press and release back to back, is a click: the window does not
    follow the pointer afterwards, and keys still reach the program."""
    window = session.main_window()
    x, y = window.rect.x + 120, window.rect.y + 180
    for attempt in range(3):
        tap(x, y)
        for step in range(1, 6):
            move_pointer(x + 15 * step, y + 8 * step)
            time.sleep(0.05)
        stays(lambda: window_geometry(window.id) == window.rect,
              f"the window followed the pointer after tap {attempt + 1}")
    move_pointer(1, 1)
    session.pick_and_check(window, ["Down"], 1)


def case_date_click(session):
    """A click selects the field of a date under it, and digits typed replace that field: the
    mother's date typed as the father's shows as his does, and counts as March."""
    window = session.main_window()
    click(window.rect.x + MOTHER_DAY[0], window.rect.y + MOTHER_DAY[1])
    type_text("11")
    click(window.rect.x + MOTHER_MONTH_NAME[0], window.rect.y + MOTHER_MONTH_NAME[1])
    type_text("3")
    move_pointer(1, 1)
    key("Tab", "Tab")  # over the father's date to the month list: neither date has the focus
    time.sleep(0.3)
    shot = screenshot()
    inside = Rect(2, 2, MOTHER_DATE.width - 4, MOTHER_DATE.height - 4)  # the corners show the sky
    check_same(shot.crop(inside.moved(window.rect.x + MOTHER_DATE.x, window.rect.y + MOTHER_DATE.y)),
               shot.crop(inside.moved(window.rect.x + FATHER_DATE.x, window.rect.y + FATHER_DATE.y)),
               "the mother's date typed as 11 March beside the father's")
    session.mother_month = 3
    session.pick_and_check(window, ["Down"], 1)


def case_long_dates(session):
    """Where the locale's long date is wider than the field, the field shows the whole date in
    the locale's short form, as references/dates-LOCALE.png shows it: in Spanish and Basque, the
    system's locales."""
    for locale in ("es_ES", "eu_ES"):
        session.restart(locale)
        window = session.main_window()
        time.sleep(0.3)
        expected = Picture.from_file(os.path.join(REFERENCES, f"dates-{locale}.png"))
        check_same(screenshot().crop(BOTH_DATES.moved(window.rect.x, window.rect.y)), expected,
                   f"the dates in {locale}")


def luminance(rgb):
    """WCAG's relative luminance of a colour."""
    def channel(value):
        v = value / 255
        return v / 12.92 if v <= 0.03928 else ((v + 0.055) / 1.055) ** 2.4
    r, g, b = map(channel, rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def text_contrast(picture):
    """The contrast ratio of painted text against its background: the commonest colour, and
    the colour that stands out from it the most."""
    counts = {}
    for y in range(picture.height):
        for x in range(picture.width):
            counts[picture.pixel(x, y)] = counts.get(picture.pixel(x, y), 0) + 1
    background = luminance(max(counts, key=counts.get))
    return max((max(background, luminance(c)) + 0.05) / (min(background, luminance(c)) + 0.05)
               for c in counts)


def case_list_contrast(session):
    """The chosen month stays readable in the list's pale yellow under the default style and
    each style the toolkit ships: its text against its background at least 4.5:1, with the
    focus in the list and after Tab has taken it on."""
    for style in (None, "fusion", "windows"):
        session.restart(arguments=("-style", style) if style else ())
        window = session.main_window()
        session.pick_and_check(window, ["Down"], 1)
        for focus in ("in the list", "gone on"):
            time.sleep(0.3)
            ratio = text_contrast(screenshot().crop(LIST_TEXT.moved(window.rect.x,
                                                                     window.rect.y)))
            check(ratio >= 4.5, f"style {style or 'default'}, the focus {focus}: the chosen "
                  f"month's contrast is {ratio:.2f}:1")
            key("Tab")


def case_letters(session):
    """On a Russian layout, the same first letter typed again quickly goes on to the next month
    that begins with it: "м" twice is May."""
    window = session.main_window()
    run("setxkbmap", "ru")
    try:
        session.pick_and_check(window, ["Cyrillic_em", "Cyrillic_em"], 5, delay=150)
    finally:
        run("setxkbmap", "us")


def about_box(session):
    return session.program.titled(ABOUT_CAPTION)


def other_window(session, window):
    """The program's window besides the one given: the box it opened."""
    return next((w for w in session.program.windows() if w.id != window.id), None)


def press_about_button(window):
    click(window.rect.x + ABOUT_BUTTON[0], window.rect.y + ABOUT_BUTTON[1])


# The ways the About box is opened, each a case: its button, and Shift+F1 in the mother's date
# (the month list has the focus whenever it is asked for).
ABOUT_OPENINGS = {
    "about": press_about_button,
    "key_about": lambda window: key("Tab", "shift+F1"),
}


def about_story(open_box):
    def case(session):
        """The About box opens centred and modal, and Escape leaves it there. Closed by each way
        the setup has and then by Enter, the month list takes keys again and the box opens
        again where it was; moved by the user, it opens again where it was moved. On Wayland
        the compositor places a box, so that where it opens again is not the program's."""
        window = session.main_window()

        def opened(what):
            return session.open_about_box(window, lambda: open_box(window), what)

        box = opened("the About box")
        session.check_about_opened(window, box)
        key("Escape")
        about_stays(session, box, "Escape closed the About box")
        closings = session.about_closings() + [("by Enter", press_enter)] * 6
        for month, (how, close) in enumerate(closings, 1):
            about_closed(session, box, close, how)
            session.pick_and_check(window, ["Down"], month)
            again = opened(f"the About box again after closing {how}")
            if not session.wayland:
                about_stands(session, again, box.rect, f"closed {how}, opened again")
            box = again

        move = session.move_about_box(box, -200, -150)
        moved = box.rect.moved(*move)
        about_stands(session, box, moved, f"moved by {move}")
        about_closed(session, box, press_enter, "after the move")
        box = opened("the About box after the move")
        if not session.wayland:
            about_stands(session, box, moved, "moved, closed and opened again")
        about_closed(session, box, press_enter, "at last")

    return case


def press_enter(box):
    key("Return")


def about_closed(session, box, close, how):
    close(box)
    session.rest_pointer()
    wait_for(lambda: session.about_box_place(box) is None, f"the About box to close {how}", 10)
    check(session.alive(), f"the program ended when the About box closed {how}")


def about_stands(session, box, place, what):
    try:
        wait_for(lambda: session.about_box_place(box) == place, what, 10)
    except Failure:
        now = session.about_box_place(box)
        raise Failure(f"{what}: the About box stands at {now and (now.x, now.y)}, not at "
                      f"({place.x}, {place.y})") from None


def about_stays(session, box, what):
    """The program lives on and the About box stands where it stood."""
    try:
        stays(lambda: session.alive() and session.about_box_place(box) == box.rect, what)
    except Failure:
        code = session.program.process.poll()
        raise Failure(f"{what}: " + (f"the program ended with exit code {code}" if code is not None
                                     else f"the About box went from {box.rect} to "
                                          f"{session.about_box_place(box)}")) from None


def case_minimise(session):
    """The minimise button takes the window off the screen; restoring it brings it back
    unchanged, the month list with the focus."""
    window = session.main_window()
    minimise_and_restore(session, window, lambda: click(window.rect.x + MINIMIZE_BUTTON[0],
                                                        window.rect.y + MINIMIZE_BUTTON[1]))


def case_key_minimise(session):
    """Ctrl+M in the month list minimises as the minimise button does."""
    window = session.main_window()
    minimise_and_restore(session, window, lambda: key("ctrl+m"))


def minimise_and_restore(session, window, minimise):
    session.pick_and_check(window, ["Down"], 1)
    before = screenshot().crop(window.rect)
    minimise()
    wait_for(lambda: window_geometry(window.id) is None, "the window to leave the screen", 10)
    check(window_state(window.id) == "Iconic", f"the window is {window_state(window.id)}")
    run("xdotool", "windowactivate", window.id)  # what a task bar does
    wait_for(lambda: window_geometry(window.id) == window.rect, "the window back in its place", 10)
    wait_for(lambda: not screenshot().crop(window.rect).differences(before),
             "the window restored unchanged", 10)
    move_pointer(1, 1)
    session.pick_and_check(window, ["Down"], 2)


def russian_ctrl_q(session, window):
    run("setxkbmap", "ru")
    key("ctrl+Cyrillic_shorti")


# The ways the program is told to end, each a case: its exit button, pressed as the setup
# presses it, Ctrl+Q in the father's date, and on a Russian layout Ctrl and the Q key, Й there.
EXITS = {
    "exit": lambda session, window: session.press_exit_button(window),
    "key_exit": lambda session, window: key("Tab", "Tab", "ctrl+q"),
    "key_exit_russian": russian_ctrl_q,
}


def exit_story(end):
    def case(session):
        """Told to end, the program ends with exit code 0."""
        window = session.main_window()
        end(session, window)
        code = session.program.exit_code(15)
        check(code == 0, f"the program ended with exit code {code}")

    return case


def case_destroyed(session):
    """The main window destroyed by another client, as a logout or a broken window manager
    does, ends the program as closing it does: exit code 0."""
    window = session.main_window()
    run("xdotool", "windowclose", window.id)
    code = session.program.exit_code(15)
    check(code == 0, f"the program ended with exit code {code}")
    check(session.program.log() == "", f"the program said: {session.program.log()}")


def case_boxes_destroyed(session):
    """The About box and the manual's message box destroyed by another client are closed: the
    main window takes input again, the About box opens again and closes on Enter, and the exit
    button still ends the program."""
    window = session.main_window()
    about = (window.rect.x + ABOUT_BUTTON[0], window.rect.y + ABOUT_BUTTON[1])
    opened = [(lambda: click(*about), about_box, "the About box"),
              (lambda: key("F1"), lambda s: other_window(s, window), "the message box")]
    for month, (open_box, find, what) in enumerate(opened, 1):
        open_box()
        box = wait_for(lambda: find(session), what)
        run("xdotool", "windowclose", box.id)
        wait_for(lambda: len(session.program.windows()) == 1, f"{what} gone", 10)
        move_pointer(1, 1)
        session.pick_and_check(window, ["Down"], month)
    click(*about)
    box = wait_for(lambda: about_box(session), "the About box opened again")
    move_pointer(1, 1)
    key("Return")
    wait_for(lambda: window_geometry(box.id) is None, "the About box to close on Enter", 10)
    click(window.rect.x + EXIT_BUTTON[0], window.rect.y + EXIT_BUTTON[1])
    code = session.program.exit_code(15)
    check(code == 0, f"the program ended with exit code {code}")


def case_mail_no_program(session):
    """Where no program takes the mail link (no opener on PATH), a click on it tells the user in
    the error box, captioned with the application title; the box closes on Enter and the month
    list has the focus again."""
    session.program.end()
    nothing = os.path.join(session.folder.name, "bin")
    os.mkdir(nothing)
    session.program = Program(session.program_path, LANG="ru_RU.UTF-8", LC_ALL="", PATH=nothing)
    window = session.main_window()
    click(window.rect.x + MAIL_LINK[0], window.rect.y + MAIL_LINK[1])
    box = wait_for(lambda: other_window(session, window), "the error box")
    check(window_name(box.id) == TITLE, f"the error box is captioned {window_name(box.id)!r}")
    move_pointer(1, 1)
    key("Return")
    wait_for(lambda: window_geometry(box.id) is None, "the error box to close on Enter", 10)
    session.pick_and_check(window, ["Down"], 1)


CASES = {name[len("case_"):]: f for name, f in globals().items() if name.startswith("case_")}
CASES.update({name: manual_story(way) for name, way in MANUAL_OPENINGS.items()})
CASES.update({name: about_story(way) for name, way in ABOUT_OPENINGS.items()})
CASES.update({name: exit_story(way) for name, way in EXITS.items()})


def main(cases=CASES, session_class=Session):
    case, setup, program, render_chart, source_dir = sys.argv[1:6]
    session = session_class(setup, program, render_chart, source_dir)
    try:
        cases[case](session)
    except (Failure, subprocess.CalledProcessError) as failure:
        print(f"FAIL {case} ({setup}): {failure}")
        shot = os.path.abspath(f"e2e-{setup}-{case}.png")
        if save_screenshot(shot):
            print(f"the screen at the failure: {shot}")
        print("program output:\n" + session.program.log())
        return 1
    finally:
        session.close()
    print(f"ok {case} ({setup})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
