# Sourced by scripts that need a virtual X display: start_virtual_display [NUMBER [OPTION...]]
# sets DISPLAY and VIRTUAL_DISPLAY_PID, the options the server's screen (by default 1024x768 at
# 96 dpi); stop_virtual_display ends the server by its process id; own_display [OPTION...]
# starts one on a free number of its own, for tests that run side by side.

start_virtual_display() {
  local number=${1:-99}
  shift || true
  local options=("$@")
  [ ${#options[@]} -gt 0 ] || options=(-screen 0 1024x768x24 -dpi 96)
  while [ -e "/tmp/.X${number}-lock" ] || [ -e "/tmp/.X11-unix/X${number}" ]; do
    number=$((number + 1))
  done
  Xvfb ":${number}" "${options[@]}" -nolisten tcp >/dev/null 2>&1 &
  VIRTUAL_DISPLAY_PID=$!
  export DISPLAY=":${number}"
  for _ in $(seq 100); do
    xdpyinfo >/dev/null 2>&1 && return 0
    kill -0 "$VIRTUAL_DISPLAY_PID" 2>/dev/null || break
    sleep 0.05
  done
  echo "The virtual display :${number} did not start" >&2
  return 1
}

stop_virtual_display() {
  [ -n "${VIRTUAL_DISPLAY_PID:-}" ] || return 0
  kill "$VIRTUAL_DISPLAY_PID" 2>/dev/null
  wait "$VIRTUAL_DISPLAY_PID" 2>/dev/null
  VIRTUAL_DISPLAY_PID=
}

# Tests run side by side, and two servers may go for the same free number: the loser exits,
# and the display then answers for the winner. The lock file names the server that holds it.
# Arguments: the server's screen options, if not the default.
own_display() {
  local number=$((200 + RANDOM % 400))
  for _ in 1 2 3 4 5 6 7 8; do
    if start_virtual_display "$number" "$@" &&
      [ "$(tr -d ' \n' <"/tmp/.X${DISPLAY#:}-lock" 2>/dev/null)" = "$VIRTUAL_DISPLAY_PID" ]; then
      return 0
    fi
    stop_virtual_display || true
    number=$((${DISPLAY#:} + 1))
  done
  echo "no display of our own" >&2
  return 1
}
