"""End-to-end cases at a device scale other than 1: the real program on an X server whose
resolution or the user's scale factor makes Qt scale every window.
Usage: scale_cases.py CASE SETUP PROGRAM RENDER_CHART SOURCE_DIR
SETUP is "dpi192" (Xft.dpi 192), "factor2" (QT_SCALE_FACTOR=2 at 96 dpi), "dpi144"
(Xft.dpi 144) or "screens" (two screens side by side, the right one, the primary, at 2 by
QT_SCREEN_SCALE_FACTORS); run_case.sh starts the server for it."""

import math
import os
import queue
import subprocess
import sys
import threading

from cases import (ABOUT_BUTTON, ABOUT_SIZE, BOY_LABEL, CHART, FATHER_MONTH, GIRL_LABEL,
                   MAIN_SIZE, MOTHER_MONTH, SPLASH_SIZE, about_box, check_centred, corner_faults,
                   main, painted, reference_chart)
from harness import (Failure, Picture, Program, Rect, check, click, key, move_pointer,
                     pointer_position, pointer_window, root_window, run, screenshot, wait_for,
                     window_geometry)

SETUPS = {  # the device scale Qt takes, and what the user sets for it
    "dpi192": (2, {}),
    "factor2": (2, {"QT_SCALE_FACTOR": "2"}),
    "dpi144": (1.5, {}),
    "screens": (2, {"QT_SCREEN_SCALE_FACTORS": "left=1;right=2"}),
}
RIGHT_SCREEN = Rect(1024, 256, 1280, 1024)  # the screens setup's, in pixels

# Pictures painted on the main window's own surface, where each stands (96-dpi pixels), and a
# part of it to compare: the background is compared where nothing covers it at the start.
SURFACE_PICTURES = [
    ("main/background.jpg", (0, 0), Rect(30, 0, 380, 40)),  # the product name
    ("main/background.jpg", (0, 0), Rect(30, 120, 130, 105)),  # the planet
    ("main/background.jpg", (0, 0), CHART),  # the chart area, empty at the start
    ("main/background.jpg", (0, 0), Rect(70, 294, 100, 7)),  # along the bottom edge
    ("main/background.jpg", (0, 0), Rect(470, 120, 22, 100)),  # along the right edge
    ("main/male.bmp", (24, 47), Rect(24, 47, 57, 67)),
    ("main/female.bmp", (408, 47), Rect(408, 47, 57, 67)),
]
# The picture buttons, each filling a panel of its own.
BUTTON_PICTURES = [
    ("main/manual.bmp", (8, 233), Rect(8, 233, 60, 60)),
    ("main/exit.bmp", (453, 7), Rect(453, 7, 30, 30)),
    ("main/minimize.bmp", (418, 7), Rect(418, 7, 30, 30)),
    ("main/about.bmp", (420, 231), Rect(420, 231, 60, 60)),
]
ABOUT_PHOTO = ("about/photo.bmp", (10, 10), Rect(10, 10, 120, 90))  # in its panel at (8, 8)


def device_rect(area, scale):
    """The device pixels whose 96-dpi pixel, floor(device / scale), lies in the area."""
    x, y = math.ceil(area.x * scale), math.ceil(area.y * scale)
    return Rect(x, y, math.ceil((area.x + area.width) * scale) - x,
                math.ceil((area.y + area.height) * scale) - y)


def device_size(size, scale):
    rect = device_rect(Rect(0, 0, *size), scale)
    return rect.width, rect.height


def at_scale(source, origin, area, scale):
    """What a window shows of the area of a 96-dpi picture whose top-left stands at origin:
    each device pixel the picture's pixel under floor(device / scale), unsmoothed. At a whole
    scale k that is every pixel replicated k x k."""
    device = device_rect(area, scale)
    columns = [3 * (math.floor(x / scale) - origin[0])
               for x in range(device.x, device.x + device.width)]
    rows = []
    for y in range(device.y, device.y + device.height):
        start = 3 * source.width * (math.floor(y / scale) - origin[1])
        line = source.rgb[start:start + 3 * source.width]
        rows.append(b"".join(line[c:c + 3] for c in columns))
    return Picture(device.width, device.height, b"".join(rows))


def scaled_differences(shot, window, source, origin, area, scale, skip=(), tolerance=0):
    """The device pixels, as points of the window, where the screenshot does not show the
    area of the picture at the scale; skip holds device rects of the window."""
    device = device_rect(area, scale)
    shown = shot.crop(device.moved(window.rect.x, window.rect.y))
    found = shown.differences(at_scale(source, origin, area, scale),
                              skip=[r.moved(-device.x, -device.y) for r in skip],
                              tolerance=tolerance)
    return [(device.x + x, device.y + y) for x, y in found]


class ScaledSession:
    def __init__(self, setup, program, render_chart, source_dir):
        self.scale, variables = SETUPS[setup]
        self.render_chart = render_chart
        self.source_dir = source_dir
        self.program = Program(program, LANG="ru_RU.UTF-8", LC_ALL="", **variables)

    def picture(self, name):
        return Picture.from_file(os.path.join(self.source_dir, "ui", name))

    def check_pictures(self, window, pictures, what):
        """Each picture's area in the window shows the picture at the scale, pixel for pixel."""
        shot = screenshot()
        for name, origin, area in pictures:
            tolerance = 2 if name.endswith(".jpg") else 0  # the decoders may round apart
            differences = scaled_differences(shot, window, self.picture(name), origin, area,
                                             self.scale, tolerance=tolerance)
            check(not differences, f"{what}: {name} at {self.scale}x: {len(differences)} pixels "
                                   f"differ, the first at {differences[:1]} of the window")

    def window_sized(self, size, what, timeout=60):
        width, height = device_size(size, self.scale)
        return wait_for(lambda: self.program.window_sized(width, height),
                        f"{what} of {width} x {height}", timeout)

    def splash(self):
        """The splash, its size the scale's, centred, showing its picture at the scale."""
        splash = self.window_sized(SPLASH_SIZE, "the splash")
        check_centred(splash.rect, "the splash")
        last = {}

        def picture_shown():
            try:
                self.check_pictures(splash, [("logo/splash.jpg", (0, 0), Rect(0, 0, *SPLASH_SIZE))],
                                    "the splash")
                return True
            except Failure as failure:
                last["failure"] = failure
                return False
        try:
            wait_for(picture_shown, "the splash picture", 1.5)
        except Failure:
            raise last.get("failure", Failure("the splash left before its picture")) from None

    def main_window(self):
        window = self.window_sized(MAIN_SIZE, "the main window")
        move_pointer(1, 1)
        wait_for(lambda: painted(window.rect), "the main window painted", 10)
        check_centred(window.rect, "the main window")
        return window

    def device(self, window, x, y):
        """The screen point of a 96-dpi point of the window."""
        return window.rect.x + math.floor((x + 0.5) * self.scale), window.rect.y + math.floor(
            (y + 0.5) * self.scale)

    def pick_january(self, window):
        """The chart of January and the girl's word, as they must look, shown at the scale."""
        chart = reference_chart(MOTHER_MONTH, FATHER_MONTH, 1)
        labels = [device_rect(BOY_LABEL, self.scale), device_rect(GIRL_LABEL, self.scale)]
        key("Down")
        last = {}

        def chart_shown():
            last["shot"] = screenshot()
            last["differences"] = scaled_differences(last["shot"], window, chart,
                                                     (CHART.x, CHART.y), CHART, self.scale,
                                                     skip=labels)
            return not last["differences"]
        try:
            wait_for(chart_shown, "the chart of January", 10)
        except Failure:
            differences = last["differences"]
            raise Failure(f"the chart of January at {self.scale}x: {len(differences)} pixels "
                          f"differ outside the verdict labels, the first {differences[:1]}"
                          ) from None
        word = scaled_differences(last["shot"], window, chart, (CHART.x, CHART.y), GIRL_LABEL,
                                  self.scale)
        check(len(word) >= 20 * self.scale * self.scale,
              f"the girl's word is missing from its label ({len(word)} pixels)")

    def close(self):
        self.program.end()


def check_corners(session, window):
    """The region is cut at the whole scale: the screen shows the 96-dpi shape replicated, and
    what lies outside it takes the pointer."""
    k = session.scale
    shot = screenshot().crop(window.rect)
    one_to_one = Picture(MAIN_SIZE[0], MAIN_SIZE[1], b"".join(
        bytes(shot.pixel(x * k, y * k)) for y in range(MAIN_SIZE[1]) for x in range(MAIN_SIZE[0])))
    faults = corner_faults(one_to_one)
    check(not faults, f"{len(faults)} pixels wrong in the corners at {k}x, the first {faults[:1]}")
    replicated = at_scale(one_to_one, (0, 0), Rect(0, 0, *MAIN_SIZE), k)
    corners = [Rect(x, y, 25 * k, 25 * k) for x in (0, window.rect.width - 25 * k)
               for y in (0, window.rect.height - 25 * k)]
    for corner in corners:
        differences = shot.crop(corner).differences(replicated.crop(corner))
        check(not differences, f"the corner at {corner} is not cut in {k} x {k} blocks: "
                               f"{len(differences)} pixels")
    root = root_window()
    for x, y in ((2, 2), (489, 2), (2, 298), (489, 298)):
        move_pointer(*session.device(window, x, y))
        check(pointer_window() == root, f"the window takes the pointer at its corner ({x}, {y})")
    move_pointer(1, 1)


def open_about(session, window):
    click(*session.device(window, *ABOUT_BUTTON))
    box = wait_for(lambda: about_box(session), "the About box")
    size = device_size(ABOUT_SIZE, session.scale)
    check((box.rect.width, box.rect.height) == size,
          f"the About box is {box.rect.width} x {box.rect.height}, not {size[0]} x {size[1]}")
    move_pointer(1, 1)
    return box


def close_about(box):
    key("Return")
    wait_for(lambda: window_geometry(box.id) is None, "the About box to close", 10)


class MoveRequests:
    """move_requests, a stand-in for a window manager that moves windows: each request to move
    a window that it is sent, as (x_root, y_root, direction, button, source)."""

    def __init__(self, folder):
        self.process = subprocess.Popen([os.path.join(folder, "move_requests")],
                                        stdout=subprocess.PIPE, text=True)
        self.lines = queue.Queue()
        threading.Thread(target=self.read, daemon=True).start()
        check(self.line(5) == "ready", "move_requests did not start")

    def read(self):
        for line in self.process.stdout:
            self.lines.put(line.strip())

    def line(self, timeout):
        try:
            return self.lines.get(timeout=timeout)
        except queue.Empty:
            return None

    def next(self, timeout=5):
        line = self.line(timeout)
        check(line, f"no move request reached the window manager in {timeout} s")
        return tuple(int(value) for value in line.split())

    def end(self):
        self.process.terminate()
        self.process.wait()


# --- the cases ------------------------------------------------------------------------------


def case_whole(session):
    """At a whole scale every window is that many times its size and shows its pictures, the
    chart and its shape replicated; the forms' own text-size rule adds nothing."""
    session.splash()
    window = session.main_window()
    session.check_pictures(window, SURFACE_PICTURES + BUTTON_PICTURES, "the main window")
    check_corners(session, window)
    session.pick_january(window)
    box = open_about(session, window)
    session.check_pictures(box, [ABOUT_PHOTO], "the About box")
    close_about(box)


def case_fractional(session):
    """At 1.5 every window is one and a half times its size, painted to its last pixel row and
    column, and its pictures and the chart are sampled, never smoothed: the chart's one-pixel
    bars stay sharp."""
    session.splash()
    window = session.main_window()
    session.check_pictures(window, SURFACE_PICTURES, "the main window")
    session.pick_january(window)
    box = open_about(session, window)
    session.check_pictures(box, [ABOUT_PHOTO], "the About box")
    close_about(box)


def case_move_press(session):
    """On the right screen, scaled and away from the origin, a press on the window's surface
    asks a window manager that moves windows for a move by button 1 from the pixel under the
    pointer (EWMH: _NET_WM_MOVERESIZE, direction 8, source 1 for an application)."""
    window = session.window_sized(MAIN_SIZE, "the main window")
    check(RIGHT_SCREEN.contains(window.rect.x, window.rect.y),
          f"the main window at ({window.rect.x}, {window.rect.y}), not on the right screen")
    window_manager = MoveRequests(os.path.dirname(session.render_chart))
    try:
        # The background, where one of the program's pixels begins: Qt hands it the press in
        # whole pixels of its own.
        scale = int(session.scale)
        move_pointer(window.rect.x + 120 * scale, window.rect.y + 180 * scale)
        pointer = pointer_position()
        run("xdotool", "mousedown", "1")
        try:
            request = window_manager.next()
        finally:
            run("xdotool", "mouseup", "1")
    finally:
        window_manager.end()
    check(request == (*pointer, 8, 1, 1),
          f"the window manager was asked {request}, not {(*pointer, 8, 1, 1)}: a move by "
          f"button 1 from the pointer's pixel")


CASES = {name[len("case_"):]: f for name, f in globals().items() if name.startswith("case_")}


if __name__ == "__main__":
    sys.exit(main(CASES, ScaledSession))
