#!/usr/bin/python3
"""Starts Orca as /usr/bin/orca --debug-file does, but with the debug log written line by line,
so that a test reads what Orca says while it runs: /usr/bin/orca opens the file block-buffered.
Usage: orca_main.py LOG [ORCA OPTION...]"""

import os
import runpy
import signal
import sys

from gi.repository import GLib

launcher = runpy.run_path("/usr/bin/orca", run_name="orca_launcher")

from orca import debug  # noqa: E402 (the launcher puts Orca's package on the path first)

debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(sys.argv[1], "w", buffering=1)

# Orca's loop runs in C and hands a signal to Python only on the next accessibility event, which
# may never come once the program has quit: each signal also wakes the loop through this pipe.
reader, writer = os.pipe()
os.set_blocking(writer, False)
signal.set_wakeup_fd(writer)
GLib.unix_fd_add_full(GLib.PRIORITY_HIGH, reader, GLib.IOCondition.IN,
                      lambda fd, condition: bool(os.read(fd, 64)))

sys.argv = ["orca"] + sys.argv[2:]
sys.exit(launcher["main"]())
