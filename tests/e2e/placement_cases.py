"""End-to-end cases of where the windows stand: on two monitors and on screens smaller than the
main window. A window is centred on its monitor and kept inside the monitor's work area, wholly
where it fits and with its top-left corner at the work area's edge on each side where it does
not; a box opens on the monitor of the window it belongs to, the splash and the main window on
the primary one.
Usage: placement_cases.py CASE SETUP PROGRAM RENDER_CHART SOURCE_DIR
SETUP is "monitors" (two monitors side by side, the left one the primary), "monitors-wm" (the
same under openbox), "small" (a screen of 400 x 300), "small-wm" (the same under openbox, whose
margins leave a work area smaller than the screen) or "narrow" (480 x 768: only the main
window's width does not fit); run_case.sh starts the server for it."""

import sys

from cases import EXIT_BUTTON, MANUAL_BUTTON, SPLASH_SIZE, Session, main, other_window
from harness import (Failure, Rect, check, click, drag, frame_extents, key, move_pointer, run,
                     wait_for, window_geometry)


def monitors():
    """The X server's monitors, the primary one first, as xrandr lists them:
    " 0: +*left 1024/270x768/203+0+0  screen"."""
    found = []
    for line in run("xrandr", "--listmonitors").splitlines()[1:]:
        name, geometry = line.split()[1:3]
        size, x, y = geometry.split("+")
        width, height = (int(part.split("/")[0]) for part in size.split("x"))
        found.append((not name.lstrip("+").startswith("*"), Rect(int(x), int(y), width, height)))
    return [rect for _, rect in sorted(found, key=lambda entry: entry[0])]


def monitor_of(rect):
    """The monitor that holds the middle of the rect."""
    middle = (rect.x + rect.width // 2, rect.y + rect.height // 2)
    return next((m for m in monitors() if m.contains(*middle)), None)


def work_area(monitor):
    """The part of the monitor that a window manager leaves to windows (_NET_WORKAREA of the
    first desktop); the whole monitor without one."""
    text = run("xprop", "-root", "_NET_WORKAREA", allow_failure=True)
    if "=" not in text:
        return monitor
    x, y, width, height = (int(v) for v in text.split("=")[1].split(",")[:4])
    left, top = max(monitor.x, x), max(monitor.y, y)
    right = min(monitor.x + monitor.width, x + width)
    bottom = min(monitor.y + monitor.height, y + height)
    return Rect(left, top, right - left, bottom - top)


def expected_place(rect, monitor):
    """Where the rules put a window of the rect's size: centred on the monitor, then on each side
    moved into the work area, wholly where it fits, to the work area's start where it does not."""
    work = work_area(monitor)

    def along(start, length, size, work_start, work_length):
        centred = start + (length - size) // 2
        return max(work_start, min(centred, work_start + work_length - size))
    return (along(monitor.x, monitor.width, rect.width, work.x, work.width),
            along(monitor.y, monitor.height, rect.height, work.y, work.height))


def placed(rect, monitor):
    x, y = expected_place(rect, monitor)
    return abs(rect.x - x) <= 1 and abs(rect.y - y) <= 1


def check_placed(rect, monitor, what):
    x, y = expected_place(rect, monitor)
    work = work_area(monitor)
    check(placed(rect, monitor),
          f"{what} {rect.width} x {rect.height} at ({rect.x}, {rect.y}), not at ({x}, {y}) on "
          f"the monitor {monitor.width} x {monitor.height} at ({monitor.x}, {monitor.y}), its "
          f"work area {work.width} x {work.height} at ({work.x}, {work.y})")


def framed(window_id):
    """The window with the frame a window manager put round it, which is what is placed; None
    once it is gone."""
    rect = window_geometry(window_id)
    if rect is None:
        return None
    left, right, top, bottom = frame_extents(window_id)
    return Rect(rect.x - left, rect.y - top, rect.width + left + right,
                rect.height + top + bottom)


def splash_placed(session, area):
    splash = wait_for(lambda: session.program.window_sized(*SPLASH_SIZE), "the splash", 60)
    check_placed(splash.rect, area, "the splash")


def open_and_close(session, window, open_box, what, area):
    """Opens a box, checks that it stands on the area as the rules put it, closes it on Enter."""
    open_box()
    box = wait_for(lambda: other_window(session, window), what)
    move_pointer(area.x + 1, area.y + 1)
    # A window manager frames the box a moment after it maps it; the frame is placed then.
    try:
        wait_for(lambda: placed(framed(box.id), area), f"{what} placed", 3)
    except Failure:
        check_placed(framed(box.id), area, what)
    key("Return")
    wait_for(lambda: window_geometry(box.id) is None, f"{what} to close on Enter", 10)


def on_screen(point):
    return any(m.contains(*point) for m in monitors())


# --- the cases ------------------------------------------------------------------------------


def case_boxes(session):
    """The splash and the main window open on the primary monitor; once the user has dragged the
    main window onto the other monitor, the manual's message (F1) and the About box (Shift+F1)
    open centred there, on the window they belong to, not on the primary one."""
    primary, other = monitors()
    splash_placed(session, primary)
    window = session.main_window()
    check_placed(window.rect, primary, "the main window")
    x, y = expected_place(window.rect, other)
    drag(window.rect.x + 120, window.rect.y + 180, x - window.rect.x, y - window.rect.y)
    moved = wait_for(lambda: monitor_of(window_geometry(window.id)) == other and
                     window_geometry(window.id), "the main window on the other monitor", 10)
    move_pointer(moved.x + 120, moved.y + 180)
    open_and_close(session, window, lambda: key("F1"), "the manual's message", other)
    open_and_close(session, window, lambda: key("shift+F1"), "the About box", other)


def case_small(session):
    """On a screen smaller than the main window its top-left corner stays on the screen, so the
    buttons along its left edge stay in reach, and the windows that fit lie wholly on it and
    centred; the exit button, beyond the right edge, comes into reach by a drag."""
    screen = monitors()[0]
    splash_placed(session, screen)
    window = session.main_window()
    check_placed(window.rect, screen, "the main window")
    manual = (window.rect.x + MANUAL_BUTTON[0], window.rect.y + MANUAL_BUTTON[1])
    check(on_screen(manual), f"the manual button at {manual} is off the screen")
    open_and_close(session, window, lambda: click(*manual), "the manual's message", screen)
    open_and_close(session, window, lambda: key("shift+F1"), "the About box", screen)

    exit_button = (window.rect.x + EXIT_BUTTON[0], window.rect.y + EXIT_BUTTON[1])
    if not on_screen(exit_button):
        drag(window.rect.x + 120, window.rect.y + 180,
             screen.x + screen.width - 20 - exit_button[0], 0)
        moved = wait_for(lambda: window_geometry(window.id) != window.rect and
                         window_geometry(window.id), "the main window dragged", 10)
        exit_button = (moved.x + EXIT_BUTTON[0], moved.y + EXIT_BUTTON[1])
        check(on_screen(exit_button), f"the exit button at {exit_button} is off the screen")
    click(*exit_button)
    code = session.program.exit_code(15)
    check(code == 0, f"the program ended with exit code {code}")


CASES = {name[len("case_"):]: f for name, f in globals().items() if name.startswith("case_")}


if __name__ == "__main__":
    sys.exit(main(CASES, Session))
