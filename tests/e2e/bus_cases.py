"""Session bus cases: the program started on a session bus that does not answer, on an X server
without a window manager (run_case.sh, setups "silent-bus" and "stopped-bus"). Its windows must
come on time whatever the bus does, and a screen reader started once the bus answers must find
it.
Usage: bus_cases.py CASE SETUP PROGRAM RENDER_CHART SOURCE_DIR"""

import os
import signal
import sys
import time

import accessibility_cases
import cases
from harness import Picture, Program, check, key, screenshot, wait_for

# Generous beside the fraction of a second a start takes, far below a bus's own time-outs.
SPLASH_WITHIN = 3.0
# The splash stays about two seconds.
MAIN_WINDOW_WITHIN = SPLASH_WITHIN + 4.0


class Session(accessibility_cases.Session):
    """The program in its Russian locale, as a desktop starts it: a screen reader may come."""

    def __init__(self, setup, program, render_chart, source_dir):
        self.started = time.monotonic()
        self.program = Program(program, LANG="ru_RU.UTF-8", LC_ALL="")
        self.source_dir = source_dir
        self.events = []
        self.app = None


def windows_on_time(session):
    """The splash with its picture, then the main window, each within its time from the start."""
    program = session.program
    splash_picture = Picture.from_file(os.path.join(session.source_dir, "ui/logo/splash.jpg"))

    def splash_shown():
        splash = program.window_sized(*cases.SPLASH_SIZE)
        return splash and not screenshot().crop(splash.rect).differences(splash_picture,
                                                                          tolerance=2)
    left = SPLASH_WITHIN - (time.monotonic() - session.started)
    wait_for(splash_shown, "the splash showing its picture", left)
    left = MAIN_WINDOW_WITHIN - (time.monotonic() - session.started)
    window = wait_for(lambda: program.window_sized(*cases.MAIN_SIZE), "the main window", left)
    wait_for(lambda: cases.painted(window.rect), "the main window painted", 5)
    return window


def quits_at_once(session):
    key("ctrl+q")
    code = session.program.exit_code(10)
    check(code == 0, f"the program ended with exit code {code}")


def case_silent(session):
    """On a bus that takes the connection and never answers, the windows come on time, and
    Ctrl+Q ends the program at once."""
    windows_on_time(session)
    quits_at_once(session)


def case_late_answer(session):
    """On a bus stopped before the program starts, the windows come on time; once the bus goes
    on, a screen reader started then finds the program and its controls."""
    windows_on_time(session)
    os.kill(int(os.environ["SESSION_BUS_PID"]), signal.SIGCONT)
    window = session.main_window()
    accessibility_cases.check_names(session, window)
    quits_at_once(session)


CASES = {name[len("case_"):]: f for name, f in globals().items() if name.startswith("case_")}


if __name__ == "__main__":
    sys.exit(cases.main(CASES, Session))
