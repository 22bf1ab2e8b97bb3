"""End-to-end cases of what a Windows user expects of any program, under Wine on the Wine desktop
of a prefix of the case's own (run_case.sh): one task bar button titled with the application's
title and showing its icon while any window shows, Alt+F4 closing the focused window as its
close box would, and the windows scaled with the display's scaling.
Usage: wine_habits.py CASE SETUP PROGRAM HELPERS SOURCE_DIR, SETUP wine-habits, wine-dpi144 or
wine-dpi192 (the display scaling, Wine's LogPixels, at 150 % or 200 %)."""

import os
import sys
import time

import cases
from cases import (ABOUT_BUTTON, ABOUT_CAPTION, ABOUT_SIZE, MAIN_SIZE, ROOT_COLOUR, SPLASH_SIZE,
                   TITLE)
from harness import Picture, Rect, Window, check, click, key, save_screenshot, screenshot, wait_for
from scale_cases import (BUTTON_PICTURES, SURFACE_PICTURES, device_rect, device_size,
                         scaled_differences)
from wine_cases import WineSession, at, rest

# Windows leaves a region's right and bottom edges out, so the main window's region shows all
# but the last column and row of its pixels, at any scale; on Linux the stand-in shows them.
SHOWN = Rect(0, 0, MAIN_SIZE[0] - 1, MAIN_SIZE[1] - 1)
SCALES = {"wine-habits": 1, "wine-dpi144": 1.5, "wine-dpi192": 2}


def task_bar(session):
    """The titles of the shown windows that get a task bar button, by Windows' rule."""
    lines = session.program.list_windows("--taskbar")
    fields = [line.rstrip("\r").split("\t", 6) for line in lines]
    return [title for *_, button, title in fields if button == "1"]


def check_one_button(session, what):
    buttons = task_bar(session)
    check(buttons == [TITLE], f"{what}: the task bar has buttons {buttons}, not one {TITLE!r}")


def case_taskbar(session):
    """While the splash, the main window or the About box shows, the task bar has one button,
    titled with the application's title: the splash's, then the main window's, which owns the
    About box."""
    wait_for(lambda: session.program.window_sized(*SPLASH_SIZE), "the splash", 60)
    check_one_button(session, "with the splash")
    window = session.main_window()
    check_one_button(session, "with the main window")
    click(*at(window, ABOUT_BUTTON))
    box = wait_for(lambda: session.program.titled(ABOUT_CAPTION), "the About box")
    check_one_button(session, "with the About box")
    print("Wine differs from Windows: its desktop's own task bar (EnableShell) adds a window's "
          "button only as a window is made or destroyed and draws no icon on it "
          "(programs/explorer/systray.c: sync_taskbar_buttons, paint_taskbar_button), and a "
          "window's icon is not told to another process (WM_GETICON answers 0, for NSIS's "
          "window too): the buttons are told by Windows' rule from the windows' owners and "
          "styles, and the icon by installer.program, where Wine hands it to the X server")
    key("Return")
    wait_for(lambda: session.program.geometry(box.id) is None, "the About box to close", 10)


def case_alt_f4(session):
    """Alt+F4 closes the focused window as its close box would: the About box hides and the
    main window goes on; on the main window the program ends with exit code 0."""
    window = session.main_window()
    click(*at(window, ABOUT_BUTTON))
    box = wait_for(lambda: session.program.titled(ABOUT_CAPTION), "the About box")
    key("alt+F4")
    wait_for(lambda: session.program.geometry(box.id) is None, "Alt+F4 to hide the About box", 10)
    check(session.alive(), "Alt+F4 on the About box ended the program")
    session.pick_and_check(window, ["Down"], 1)
    rest(window)
    key("alt+F4")
    code = session.program.exit_code(15)
    check(code == 0, f"the program ended with exit code {code}")


def case_scale(session):
    """At the display's scaling every window is that much larger, and the main window's
    pictures are sampled to it, never smoothed: at 200 % every pixel of them a square of 2 x 2,
    as on Linux at that scale."""
    scale = SCALES[session.setup]
    width, height = device_size(MAIN_SIZE, scale)

    def main_window():
        return next((Window(h, rect) for h, rect, title in session.program.listed()
                     if title == TITLE and (rect.width, rect.height) == (width, height)), None)

    window = wait_for(main_window, f"the main window of {width} x {height}", 60)
    rest(window)
    deadline = time.monotonic() + 10
    while (faults := scaled_picture_faults(session, window, scale)) and \
            time.monotonic() < deadline:
        time.sleep(0.2)
    check(not faults, f"the main window at {scale}x: {'; '.join(faults)}")
    keep = os.environ.get("TM_SHOTS")
    if keep:
        save_screenshot(os.path.join(keep, f"main-{session.setup}.png"))
    click(*at(window, (ABOUT_BUTTON[0] * scale, ABOUT_BUTTON[1] * scale)))
    box = wait_for(lambda: session.program.titled(ABOUT_CAPTION), "the About box")
    check(box.rect.width >= ABOUT_SIZE[0] * scale and box.rect.height >= ABOUT_SIZE[1] * scale,
          f"the About box is {box.rect}, smaller than {scale} times {ABOUT_SIZE}")
    if keep:
        save_screenshot(os.path.join(keep, f"about-{session.setup}.png"))
    key("Return")
    wait_for(lambda: session.program.geometry(box.id) is None, "the About box to close", 10)
    rest(window)
    key("alt+F4")
    code = session.program.exit_code(15)
    check(code == 0, f"the program ended with exit code {code}")


def shown_part(area):
    """The part of an area of the main window that its region shows."""
    return Rect(area.x, area.y, min(area.x + area.width, SHOWN.width) - area.x,
                min(area.y + area.height, SHOWN.height) - area.y)


def scaled_picture_faults(session, window, scale):
    """What differs of the main window's surface and button pictures from each picture's
    pixels sampled to the scale (the buttons only at a whole scale, where sampling is exact),
    and, at a whole scale, of the desktop where the window's region leaves it showing."""
    shot = screenshot()
    pictures = SURFACE_PICTURES + (BUTTON_PICTURES if scale == int(scale) else [])
    faults = []
    for name, origin, area in pictures:
        picture = Picture.from_file(os.path.join(session.source_dir, "ui", name))
        tolerance = 2 if name.endswith(".jpg") else 0  # the decoders may round apart
        differences = scaled_differences(shot, window, picture, origin, shown_part(area),
                                         scale, tolerance=tolerance)
        if differences:
            faults.append(f"{name}: {len(differences)} pixels, the first at {differences[0]}")
    if scale == int(scale):
        for edge in (Rect(100, SHOWN.height, 300, 1), Rect(SHOWN.width, 100, 1, 100)):
            device = device_rect(edge, scale).moved(window.rect.x, window.rect.y)
            shown = shot.crop(device)
            unlike = [(x, y) for y in range(device.height) for x in range(device.width)
                      if shown.pixel(x, y) != ROOT_COLOUR]
            if unlike:
                faults.append(f"{len(unlike)} pixels of the edge {edge} are not the desktop's")
    return faults


CASES = {name[len("case_"):]: f for name, f in globals().items() if name.startswith("case_")}


if __name__ == "__main__":
    sys.exit(cases.main(CASES, WineSession))
