"""What the screen reader Orca says, read from its debug log (ORCA_LOG, which orca.sh's start_orca
sets) while it runs, and keys typed as a user types them. A mark is an offset into the log;
utterances are the texts of its "SPEECH OUTPUT: '...'" lines, as Orca logged them."""

import os
import re
import subprocess
import time

from harness import Failure

_RECORD = re.compile(r"^\d\d:\d\d:\d\d\.\d{6} - ", re.M)
# After the closing quote Orca writes the voice's name and settings, a list of them, or None.
_SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\w+)? ?(?:\{.*\}|\[.*\]|None)?$", re.S)
# The indent of a record's further lines.
_INDENT = "\n" + " " * 18


def log_path():
    return os.environ["ORCA_LOG"]


def mark():
    return os.path.getsize(log_path())


def spoken_since(since=0):
    """The utterances logged after the mark, in order; a line still being written waits."""
    with open(log_path(), "rb") as log:
        log.seek(since)
        data = log.read()
    text = data[:data.rfind(b"\n") + 1].decode("utf-8", errors="replace")
    starts = [m.start() for m in _RECORD.finditer(text)] + [len(text)]
    utterances = []
    for start, end in zip(starts, starts[1:]):
        record = text[start:end].rstrip("\n").replace(_INDENT, "\n")
        found = _SPEECH.match(record, record.index(" - ") + 3)
        if found:
            utterances.append(found.group(1))
    return utterances


def said(text):
    """A predicate: some utterance contains text."""
    return lambda utterances: any(text in u for u in utterances)


def wait_for_speech(since, predicate, timeout=10.0):
    """Polls until the utterances after the mark satisfy predicate (a function of the list, or a
    text that one of them contains), and gives them back."""
    if isinstance(predicate, str):
        predicate = said(predicate)
    deadline = time.monotonic() + timeout
    while True:
        utterances = spoken_since(since)
        if predicate(utterances):
            return utterances
        if time.monotonic() > deadline:
            raise Failure(f"waited {timeout:.0f} s for Orca to say it; it said {utterances}")
        time.sleep(0.1)


def wait_for_silence(since, quiet=1.0, timeout=15.0):
    """The utterances after the mark once Orca has said nothing new for quiet seconds."""
    deadline = time.monotonic() + timeout
    utterances, changed = spoken_since(since), time.monotonic()
    while time.monotonic() - changed < quiet:
        if time.monotonic() > deadline:
            raise Failure(f"Orca kept talking for {timeout:.0f} s: {utterances}")
        time.sleep(0.1)
        now = spoken_since(since)
        if now != utterances:
            utterances, changed = now, time.monotonic()
    return utterances


def keys(*names, delay=0.3):
    """Presses each key (xdotool names, such as Down, shift+F1 or KP_Add) and waits after it, as
    a user types: Orca needs the time."""
    for name in names:
        subprocess.run(["xdotool", "key", name], check=True)
        time.sleep(delay)
