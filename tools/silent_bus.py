"""A session bus that does not answer: listens on the unix socket PATH, takes every connection
and never says a word, as a bus daemon stopped with SIGSTOP does once its queue is read.
Usage: silent_bus.py PATH   (ends on SIGTERM)"""

import socket
import sys

listener = socket.socket(socket.AF_UNIX)
listener.bind(sys.argv[1])
listener.listen(64)
taken = []
while True:
    taken.append(listener.accept())
