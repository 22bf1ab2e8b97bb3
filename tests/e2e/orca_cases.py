"""End-to-end cases with the screen reader itself: Orca, in Russian, on an X server with openbox,
its speech read from its debug log. Each checks Orca's words for one step of a blind user's
path through the program.
Usage: orca_cases.py CASE SETUP PROGRAM RENDER_CHART SOURCE_DIR"""

import os
import subprocess
import time

import cases
from cases import Session
from harness import Failure, check, wait_for
from orca_session import keys, mark, wait_for_silence, wait_for_speech

MONTH_LIST = "Месяц зачатия выпадающий список с возможностью ввода."
OK_BUTTON = "OK нажимаемая кнопка."


class OrcaSession(Session):
    def __init__(self, setup, program, render_chart, source_dir):
        self.since = mark() if os.path.exists(os.environ["ORCA_LOG"]) else 0
        super().__init__(setup, program, render_chart, source_dir)

    def started(self):
        """The main window shown and the month list spoken as focused."""
        window = self.main_window()
        wait_for_speech(self.since, MONTH_LIST, 20)
        wait_for_silence(self.since)
        return window

    def step(self, *names):
        """Presses the keys and gives back what Orca said for them."""
        since = mark()
        keys(*names)
        return wait_for_silence(since)

    def about_box(self):
        return cases.about_box(self)


def launch_orca():
    """Starts Orca as orca.sh does, its process id where orca.sh's stop_orca finds it."""
    scratch = os.environ["ORCA_SCRATCH"]
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(scratch, "orca.out"), "w") as out:
        orca = subprocess.Popen(["/usr/bin/python3", os.path.join(here, "orca_main.py"),
                                 os.environ["ORCA_LOG"]], stdout=out, stderr=subprocess.STDOUT)
    with open(os.path.join(scratch, "orca.pid"), "w") as pid:
        pid.write(str(orca.pid))
    wait_for(lambda: os.path.exists(os.environ["ORCA_LOG"]) and
             "ORCA: Starting ATSPI registry" in open(os.environ["ORCA_LOG"]).read(),
             "Orca to start")


# --- the cases ------------------------------------------------------------------------------


def case_about_keys(session):
    """Orca's own keys reach Orca in the About box: keypad Enter is Orca's "where am I", and the
    box stays; Enter then closes it, and the focus is back in the month list."""
    session.started()
    opened = session.step("shift+F1")
    check(any(u.startswith("О программе... диалог") for u in opened), f"the About box: {opened}")
    box = wait_for(lambda: session.about_box(), "the About box")
    where = session.step("KP_Enter")
    check(OK_BUTTON in where, f"Orca's where am I said {where}")
    time.sleep(0.5)
    check(cases.window_geometry(box.id) is not None, "keypad Enter closed the About box")
    closed = session.step("Return")
    check(MONTH_LIST in closed, f"after the About box closed Orca said {closed}")


def case_started_before(session):
    """The program started before the screen reader, on a home where accessibility was never
    on, is heard once Orca starts."""
    session.main_window()
    launch_orca()
    since = mark()
    time.sleep(2)
    keys("Down")
    wait_for_speech(since, "Январь.", 15)


CASES = {name[len("case_"):]: f for name, f in globals().items() if name.startswith("case_")}

if __name__ == "__main__":
    raise SystemExit(cases.main(CASES, OrcaSession))
