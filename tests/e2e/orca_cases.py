"""End-to-end cases with the screen reader itself: Orca, in Russian, on an X server with openbox,
its speech read from its debug log. Each checks Orca's words for one step of a blind user's
path through the program.
Usage: orca_cases.py CASE SETUP PROGRAM RENDER_CHART SOURCE_DIR"""

import os
import subprocess
import time

import cases
from cases import Session
from harness import check, wait_for
from orca_session import keys, mark, wait_for_silence, wait_for_speech

MONTH_LIST = "Месяц зачатия выпадающий список с возможностью ввода."
OK_BUTTON = "OK нажимаемая кнопка."
MOTHER = "День рождения матери 7 августа 1980 г. кнопка вращения."
MANUAL = ["тревога Tiskaromervane.", "Смотрите описание программы в файле readme.txt.", OK_BUTTON]
ABOUT = ("О программе... диалог Tiskaro Mervane version 1.0 Copyright © 2026 Mervane "
         "E-mail: mervane@tiskaro.ru.")
# The window's lines in flat review at start, top to bottom.
REVIEW_AT_START = ["Свернуть Выход", "День рождения отца День рождения матери",
                   "11 марта 1980 г. 7 августа 1980 г.", "Месяц зачатия", "Месяц зачатия",
                   "График месяца", "Описание программы О программе", "Copyright © 2026 Mervane"]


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

    def review(self):
        """Orca's flat review reads the whole window (keypad plus, twice): its lines."""
        said = self.step("KP_Add", "KP_Add")
        return said[said.index("плюс ", 1) + 1:] if said.count("плюс ") == 2 else said

    def until(self, text, *names):
        """Presses the keys and gives back what Orca said up to and including text, and after it
        until it is quiet."""
        since = mark()
        keys(*names)
        wait_for_speech(since, text, 20)
        return wait_for_silence(since)


def words(utterance):
    """An utterance as words: Orca ends some with a full stop, the same ones not always."""
    return utterance.strip().rstrip(".")


def in_order(said, expected):
    """The expected utterances come one after another in what was said."""
    said, expected = [words(u) for u in said], [words(u) for u in expected]
    for start in range(len(said) - len(expected) + 1):
        if said[start:start + len(expected)] == expected:
            return True
    return False


def expect(said, expected, step):
    check(in_order(said, expected), f"{step}: Orca said {said}, not {expected} in a row")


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


def case_verdict(session):
    """Each month picked is followed by its verdict."""
    session.started()
    for month, verdict in [("Январь.", "девочка"), ("Февраль.", "девочка"), ("Март.", "мальчик")]:
        expect(session.step("Down"), [month, f"уведомление {verdict}."], f"Down to {month}")


def case_explored_first(session):
    """A window reviewed before the first pick still has its verdict once one is picked, and
    the month and the dates read as their values."""
    session.started()
    review = session.review()
    check(review == REVIEW_AT_START, f"at start the review read {review}")
    session.step("Down")
    review = session.review()
    expected = REVIEW_AT_START[:4] + ["Январь"] + REVIEW_AT_START[5:7] + ["девочка"] + \
        REVIEW_AT_START[7:]
    check(review == expected, f"after January the review read {review}, not {expected}")


def case_back_to_month(session):
    """The focus back in the month list says the month chosen."""
    session.started()
    session.step("Down")
    expect(session.step("Tab"), [MOTHER], "Tab")
    expect(session.step("shift+Tab"), [MONTH_LIST, "Январь."], "Shift+Tab")


def case_about_read(session):
    """The About box is read whole when it opens; Enter closes it, and the focus is back."""
    session.started()
    expect(session.until(OK_BUTTON, "shift+F1"), [ABOUT, OK_BUTTON], "Shift+F1")
    expect(session.step("Return"), [MONTH_LIST], "Enter")


def case_date_fields(session):
    """In a date: the field chosen and its value on Left and Right; the new date after Up or
    digits."""
    session.started()
    expect(session.step("Tab"), [MOTHER], "Tab")
    steps = [("Right", ["7", "не выделен", "августа", "выделен"]),
             ("Right", ["августа", "не выделен", "1980", "выделен"]),
             ("Up", ["7 августа 1981 г."]),
             ("Left", ["1981", "не выделен", "августа", "выделен"]),
             ("Left", ["августа", "не выделен", "7", "выделен"]),
             ("1", ["1 августа 1981 г."]),
             ("2", ["12 августа 1981 г."])]
    for key_name, expected in steps:
        expect(session.step(key_name), expected, key_name)


def case_manual(session):
    """The manual's message is read with its text each time F1 opens it. Its picture button
    pressed from flat review (keypad /) opens it too, with the focus on OK; Enter closes it and
    the keys reach the main window again. (Whether Orca reads the text then is its own race:
    it handles its own click only after the box is up, and takes the box as already read.)"""
    session.started()
    for _ in range(2):
        expect(session.until(OK_BUTTON, "F1"), MANUAL, "F1")
        expect(session.step("Return"), [MONTH_LIST], "Enter after F1")
    for _ in range(3):
        session.review()
        expect(session.step("KP_Home"), ["Описание программы О программе"], "review up a line")
        session.until(OK_BUTTON, "KP_Divide")
        expect(session.step("Return"), [MONTH_LIST], "Enter after the button")
    expect(session.step("Down"), ["Январь."], "Down after the boxes")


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
