# Sourced by the end-to-end scripts. end_process PID ends a process the script started: SIGTERM,
# and SIGKILL if it is still there 5 s later; a desktop's process that ignores SIGTERM would
# otherwise hold the case until ctest's timeout, after the case itself had passed.
end_process() {
  [ -n "$1" ] || return 0
  kill "$1" 2>/dev/null || return 0
  # Its output goes nowhere, so that ctest does not wait for the sleep once the case is over.
  (sleep 5 && kill -9 "$1") >/dev/null 2>&1 &
  local killer=$!
  wait "$1" 2>/dev/null || true
  kill "$killer" 2>/dev/null || true
  wait "$killer" 2>/dev/null || true
}
