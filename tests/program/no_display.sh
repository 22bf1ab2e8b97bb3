#!/usr/bin/env bash
# Started where no display answers, or on a platform that does not exist, the program says so
# in one line on standard error and ends with exit code 1: no abort, no core dump.
# Usage: no_display.sh PROGRAM
set -u
program=$1
said=$(mktemp)
trap 'rm -f "$said"' EXIT
failures=0

# A display number that no server listens on.
absent=90
while [ -e "/tmp/.X11-unix/X${absent}" ]; do absent=$((absent + 1)); done

check() {  # name expected-text environment...
  local name=$1 expected=$2
  shift 2
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$program" >/dev/null 2>"$said"
  local code=$?
  local lines
  lines=$(wc -l <"$said")
  if [ "$code" -ne 1 ] || [ "$lines" -ne 1 ] || ! grep -q -- "$expected" "$said"; then
    echo "FAIL $name: exit code $code, $lines lines on standard error:"
    cat "$said"
    failures=$((failures + 1))
  else
    echo "ok   $name: $(cat "$said")"
  fi
}

check no_variables "WAYLAND_DISPLAY"
check display_without_server ":${absent}" DISPLAY=":${absent}"
check empty_display "DISPLAY" DISPLAY=
# A platform that does not exist is named as the cause, whatever the display.
check unknown_platform "«bogus»" DISPLAY=":${absent}" QT_QPA_PLATFORM=bogus
[ "$failures" -eq 0 ]
